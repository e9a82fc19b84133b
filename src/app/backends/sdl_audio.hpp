#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services.hpp"

namespace backends {

// Sound through SDL2_mixer.
// - clips: <assets>/<clip>.ogg, else <assets>/<clip>.wav, loaded once; a missing clip is
//   logged once and plays as silence. The game's own sounds (<assets>/Sounds) are decoded by
//   helper threads from the moment the device opens, while the window and its renderer are
//   made, so the first frame does not wait for the menu's tune to decode
// - pitch: SDL2_mixer has none, so the clip is resampled, once per clip and pitch
// - voices: each on its own mixer channel, up to 32 at a time; a loop plays until stopped
class SdlAudio : public platform::AudioDevice {
public:
    static constexpr int kChannels = 32;

    // Real sound when an audio device opens; otherwise, after one log line, a silent device,
    // so the game runs on without sound.
    static std::unique_ptr<platform::AudioDevice> Open(const std::string& assetFolder);
    ~SdlAudio() override;

    void Play(std::uint64_t voice, const std::string& clipPath, bool loop, float pitch,
              float volume) override;
    void Stop(std::uint64_t voice) override;
    bool IsPlaying(std::uint64_t voice) const override;

private:
    struct Impl;
    explicit SdlAudio(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
