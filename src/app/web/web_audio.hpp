#pragma once

#include "platform/services.hpp"

namespace web {

// Sound through the page's Web Audio. The page loads each clip ("Sounds/pop" is
// Sounds/pop.ogg) on first use and plays it once it is decoded; pitch is the playback rate, as
// on the desktop. Browsers let a page sound only after the first touch, so music asked for
// before it starts then.
class WebAudio : public platform::AudioDevice {
public:
    void Play(std::uint64_t voice, const std::string& clipPath, bool loop, float pitch,
              float volume) override;
    void Stop(std::uint64_t voice) override;
    bool IsPlaying(std::uint64_t voice) const override;
    void Preload(const std::vector<std::string>& clipPaths) override;
};

}  // namespace web
