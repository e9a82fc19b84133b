/*
 * Stops the background music and speaks the break line on start; the "LetPlayOn" message leads
 * back to the menu.
 */
#include "parents/break_screen.hpp"

#include "parents/play_time.hpp"
#include "parents/sound_settings.hpp"
#include "platform/audio_source.hpp"
#include "platform/engine.hpp"
#include "voice/speaker.hpp"

void BreakScreen::Start() {
    if (platform::GameObject* music = engine().Find("SoundBG"))
        if (auto* source = music->Get<platform::AudioSource>()) source->Stop();
    voice::SayLine("break_time");
}

void BreakScreen::LetPlayOn() {
    // The qualifier picks the free function; without it this method would call itself endlessly.
    parents::LetPlayOn();
    parents::ApplySoundSettings(engine(), true);
    engine().LoadScene("Menu");
}

void BreakScreen::Messages(platform::MessageTable& t) {
    t.On("LetPlayOn", [this] { LetPlayOn(); });
}
