/*
 * Creates the looping music object on the first Awake; a static flag makes every later Awake
 * return early, whichever instance runs it.
 */
#include "menus/on_den.hpp"

#include "parents/sound_settings.hpp"
#include "platform/audio_source.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

void OnDen::Awake() {
    if (IsSoundCreated) return;
    platform::Log("created");
    CreateBackgroundMusic();
    IsSoundCreated = true;
}

void OnDen::CreateBackgroundMusic() {
    platform::GameObject& music = scene().Create("SoundBG");
    auto& source = music.Add<platform::AudioSource>();
    source.playOnAwake = true;
    source.loop = true;
    source.clip = "Sounds/" + SoundName;
    source.Play();
    source.pitch = 1.5f;
    // Without this a scene load would end the music, and the flag would stop Awake from making it
    // again.
    engine().KeepAcrossLoads(music);
    // A grown-up may have switched the music off or made it softer.
    parents::ApplySoundSettings(engine(), true);
}
