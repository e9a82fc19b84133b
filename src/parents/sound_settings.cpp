/*
 * Turns percent volumes into loudness factors for the effects, the speaker and the audio source on
 * the "SoundBG" object, which may be absent.
 */
#include "parents/sound_settings.hpp"

#include "core/settings.hpp"
#include "platform/audio_source.hpp"
#include "voice/speaker.hpp"

namespace parents {
namespace {
// Switched off counts as 0; switched on, a volume of 80 gives 0.8.
float Loudness(const SoundSetting& sound) {
    return sound.on ? static_cast<float>(sound.volume) / 100.f : 0.f;
}
}  // namespace

void ApplySoundSettings(platform::Engine& engine, bool switchMusic) {
    const Settings& settings = CurrentSettings();
    engine.services().effectsVolume = Loudness(settings.effects);
    voice::TheSpeaker().SetOn(engine.services().audio(), settings.voice.on);
    voice::TheSpeaker().volume = Loudness(settings.voice);
    platform::GameObject* music = engine.Find("SoundBG");
    auto* source = music ? music->Get<platform::AudioSource>() : nullptr;
    if (!source) return;
    const float volume = static_cast<float>(settings.music.volume) / 100.f;
    // Compared before the assignment below, which would otherwise hide the change.
    const bool volumeChanged = source->volume != volume;
    source->volume = volume;
    const bool wanted = settings.music.on && settings.music.volume > 0;
    if (switchMusic && !wanted) {
        // Without switchMusic a silent tune stays silent, and a playing one restarts only when its
        // loudness changed.
        source->Stop();
    } else if ((switchMusic && !source->playing()) || (volumeChanged && source->playing())) {
        // The device takes a new loudness when the tune starts again.
        source->Play();
    }
}

}  // namespace parents
