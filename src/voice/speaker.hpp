#pragma once

#include <cstdint>
#include <string>

#include "platform/services.hpp"

// The game's voice: one clip at a time, on a sound voice of its own. A clip that carries a
// number (a digit, a total, the change) is heard to its end, so no number is ever cut: what
// comes while it speaks waits for its end, and of what waits only the newest is kept, so quick
// taps never pile words up. Other words (a good's name, a screen's line) give way to the next
// clip, so a key pressed at once is heard at once. A prompt only speaks into silence, gives way
// to any other clip and stops at the child's next touch. Saying something never holds up the game:
// the sound device plays it while the game goes on taking touches.
namespace voice {

class Speaker {
public:
    // Beside the effects' voices (which start at 1 << 62), far from the scene's sound sources.
    static constexpr std::uint64_t kVoice = (1ull << 62) - 1;

    // Starts the clip now, or when the number being said has ended.
    // Nothing for an empty clip or while the voice is switched off.
    void Say(platform::AudioDevice& audio, const std::string& clip);
    // Starts a prompt only when the voice is silent with nothing waiting; true when it started.
    bool Prompt(platform::AudioDevice& audio, const std::string& clip);
    // Stops a prompt that is still speaking (a touch came); other clips go on.
    void StopPrompt(platform::AudioDevice& audio);
    bool Speaking(const platform::AudioDevice& audio) const;

    bool on() const { return on_; }
    // Off also silences what is being said and drops what waits.
    void SetOn(platform::AudioDevice& audio, bool on);
    void SetOn(bool on) { on_ = on; }
    float volume = 1;  // 0 to 1

private:
    void Start(platform::AudioDevice& audio, const std::string& clip, bool prompt);
    // Whether what speaks now must be heard to its end, once a clip that waited has started.
    bool SpeakingWhole(const platform::AudioDevice& audio);
    bool on_ = true;
    bool prompting_ = false;
    bool speakingWhole_ = false;
    bool waiting_ = false;  // a clip was left waiting for silence
    bool waitingWhole_ = false;
};

// The game's one speaker.
Speaker& TheSpeaker();
// The speaker as the settings file keeps the voice (on or off, how loud), and the current
// language's clips asked for ahead, so the first words need no wait (the browser fetches them).
void StartSpeaker(platform::AudioDevice& audio);
// A fresh speaker: on, full volume, silent (tests, a new start).
void ResetSpeaker();

// Shortcuts that speak through the current engine's sound; nothing without an engine.
void Say(const std::string& clip);
void SayNumber(int number);
void SayBack(int change);
void SayGoods(const std::string& picture);
void SayLine(const std::string& key);

}  // namespace voice
