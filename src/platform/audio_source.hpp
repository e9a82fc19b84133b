#pragma once

#include <cstdint>
#include <string>

#include "platform/component.hpp"

namespace platform {

// Plays a sound clip from the resources ("Sounds/shop_tune"). What it asks for reaches the
// audio device at the end of the frame, so a play and a pitch set in one step sound together.
class AudioSource : public Cloneable<AudioSource> {
public:
    std::string clip;  // resource path, without the file ending
    bool loop = false;
    bool playOnAwake = false;
    float pitch = 1;
    float volume = 1;

    void Play() {
        playing_ = true;
        restart_ = true;
    }
    void Stop() {
        playing_ = false;
        restart_ = false;
    }
    bool playing() const { return playing_; }

    void Awake() override {
        if (playOnAwake) Play();
    }

    // The engine hands the source's wishes to the device; returns true when it must (re)start.
    bool TakeRestart() {
        const bool r = restart_;
        restart_ = false;
        return r;
    }
    std::uint64_t voice() const { return voice_; }
    void SetVoice(std::uint64_t v) { voice_ = v; }

    const char* TypeName() const override { return "AudioSource"; }

    AudioSource() = default;
    // A copy keeps the settings; it does not play until it is started.
    AudioSource(const AudioSource& other)
        : Cloneable(other),
          clip(other.clip),
          loop(other.loop),
          playOnAwake(other.playOnAwake),
          pitch(other.pitch),
          volume(other.volume) {}

private:
    bool playing_ = false;
    bool restart_ = false;
    std::uint64_t voice_ = 0;
};

}  // namespace platform
