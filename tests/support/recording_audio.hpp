#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/game_time.hpp"
#include "platform/services.hpp"

// A sound device for tests that writes down every call with the frame it came in, and keeps a
// clip "playing" until the test says it has finished (a clip that is not looped never ends on
// its own here, so a test decides how long words last).
class RecordingAudio : public platform::AudioDevice {
public:
    struct Call {
        enum class Kind { Play, Stop, Preload } kind;
        std::uint64_t voice;
        std::string clip;
        long frame;
        float volume = 1;
    };

    explicit RecordingAudio(const platform::GameTime* time = nullptr) : time_(time) {}

    void Play(std::uint64_t voice, const std::string& clipPath, bool, float,
              float volume) override {
        calls.push_back({Call::Kind::Play, voice, clipPath, Frame(), volume});
        playing_.insert(voice);
    }
    void Stop(std::uint64_t voice) override {
        calls.push_back({Call::Kind::Stop, voice, "", Frame()});
        playing_.erase(voice);
    }
    bool IsPlaying(std::uint64_t voice) const override { return playing_.count(voice) > 0; }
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

private:
    long Frame() const { return time_ ? time_->frame : 0; }
    const platform::GameTime* time_;
    std::set<std::uint64_t> playing_;
};
