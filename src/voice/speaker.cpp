/*
 * Decides whether a spoken clip starts at once, waits or is ignored, and hands it to the audio
 * device under one voice id. The free functions turn a number, a good or a line into a clip name
 * and pass it to Say on the shared speaker. The device does the playing, so the flags here are
 * only notes about it, and SpeakingWhole brings them up to date when Say asks.
 */
#include "voice/speaker.hpp"

#include <algorithm>

#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "platform/engine.hpp"
#include "voice/voice_clips.hpp"

namespace voice {

void Speaker::Start(platform::AudioDevice& audio, const std::string& clip, bool prompt) {
    // Stopped first, so that the device never holds two of our words at once.
    audio.DropWaiting(kVoice);
    audio.Stop(kVoice);
    audio.Play(kVoice, clip, false, 1, std::clamp(volume, 0.f, 1.f));
    prompting_ = prompt;
    speakingWhole_ = CarriesNumber(clip);
    // A clip that waited can start and end between two calls of Say. Were the flag left set,
    // SpeakingWhole would judge this new clip by waitingWhole_, which belongs to the old one.
    waiting_ = false;
}

bool Speaker::SpeakingWhole(const platform::AudioDevice& audio) {
    if (waiting_ && !audio.HasWaiting(kVoice)) {  // what waited speaks now
        // With a number speaking and a good's name waiting, this turns false once the name starts,
        // so the next Say cuts in.
        speakingWhole_ = waitingWhole_;
        waiting_ = false;
    }
    return speakingWhole_ && Speaking(audio);
}

void Speaker::Say(platform::AudioDevice& audio, const std::string& clip) {
    if (!on_ || clip.empty()) return;
    if (SpeakingWhole(audio)) {
        audio.PlayWhenSilent(kVoice, clip, std::clamp(volume, 0.f, 1.f));
        waiting_ = true;
        waitingWhole_ = CarriesNumber(clip);
        return;
    }
    Start(audio, clip, false);
}

bool Speaker::Prompt(platform::AudioDevice& audio, const std::string& clip) {
    // A waiting clip blocks a prompt too, since Start would drop it.
    if (!on_ || clip.empty() || Speaking(audio) || audio.HasWaiting(kVoice)) return false;
    Start(audio, clip, true);
    return true;
}

void Speaker::StopPrompt(platform::AudioDevice& audio) {
    if (!prompting_) return;
    prompting_ = false;
    if (Speaking(audio)) audio.Stop(kVoice);
}

bool Speaker::Speaking(const platform::AudioDevice& audio) const {
    return audio.IsPlaying(kVoice);
}

void Speaker::SetOn(platform::AudioDevice& audio, bool on) {
    on_ = on;
    if (!on) {
        audio.DropWaiting(kVoice);
        audio.Stop(kVoice);
        prompting_ = false;
        speakingWhole_ = waiting_ = false;
    }
}

namespace {
Speaker& Instance() {
    static Speaker speaker;
    return speaker;
}
}  // namespace

Speaker& TheSpeaker() {
    return Instance();
}

void ResetSpeaker() {
    Instance() = Speaker();
}

void StartSpeaker(platform::AudioDevice& audio) {
    const parents::SoundSetting& kept = parents::CurrentSettings().voice;
    TheSpeaker().SetOn(kept.on);
    // The setting is a percentage: 80 becomes 0.8.
    TheSpeaker().volume = static_cast<float>(kept.volume) / 100.f;
    audio.Preload(AllClips(language::CurrentCode()));
}

void Say(const std::string& clip) {
    if (platform::Engine::HasCurrent())
        TheSpeaker().Say(platform::Engine::Current().services().audio(), clip);
}

void SayNumber(int number) {
    Say(NumberClip(number));
}

void SayBack(int change) {
    Say(BackClip(change));
}

void SayGoods(const std::string& picture) {
    Say(GoodsClip(picture));
}

void SayLine(const std::string& key) {
    Say(LineClip(key));
}

}  // namespace voice
