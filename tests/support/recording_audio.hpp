#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/game_time.hpp"
#include "platform/services.hpp"

// A sound device for tests that writes down every call with the frame and the time it came in,
// and keeps a clip "playing" until the test says it has finished (a clip that is not looped
// never ends on its own here, so a test decides how long words last), or, given the clips'
// lengths, until its length has played.
class RecordingAudio : public platform::AudioDevice {
public:
    struct Call {
        enum class Kind { Play, Stop, Preload } kind;
        std::uint64_t voice;
        std::string clip;
        long frame;
        float volume = 1;
        double seconds = 0;  // the game's unscaled time at the call
    };

    explicit RecordingAudio(const platform::GameTime* time = nullptr) : time_(time) {}

    void Play(std::uint64_t voice, const std::string& clipPath, bool, float,
              float volume) override {
        calls.push_back({Call::Kind::Play, voice, clipPath, Frame(), volume, Now()});
        playing_.insert(voice);
        if (lengthOf) endsAt_[voice] = Now() + lengthOf(clipPath);
    }
    void Stop(std::uint64_t voice) override {
        calls.push_back({Call::Kind::Stop, voice, "", Frame(), 1, Now()});
        playing_.erase(voice);
    }
    bool IsPlaying(std::uint64_t voice) const override {
        if (!playing_.count(voice)) return false;
        const auto end = endsAt_.find(voice);
        return end == endsAt_.end() || Now() < end->second;
    }
    void Preload(const std::vector<std::string>& clipPaths) override {
        for (const std::string& clip : clipPaths)
            calls.push_back({Call::Kind::Preload, 0, clip, Frame()});
    }

    // The clip on that voice has come to its end.
    void Finish(std::uint64_t voice) { playing_.erase(voice); }

    // The clips started on one voice, in order.
    std::vector<std::string> PlayedOn(std::uint64_t voice) const {
        std::vector<std::string> clips;
        for (const Call& c : calls)
            if (c.kind == Call::Kind::Play && c.voice == voice) clips.push_back(c.clip);
        return clips;
    }

    std::vector<Call> calls;
    // When set: a clip plays for this many seconds of the game's time, then falls silent.
    std::function<double(const std::string& clip)> lengthOf;

private:
    long Frame() const { return time_ ? time_->frame : 0; }
    double Now() const { return time_ ? time_->unscaledTime : 0; }
    std::map<std::uint64_t, double> endsAt_;
    const platform::GameTime* time_;
    std::set<std::uint64_t> playing_;
};
