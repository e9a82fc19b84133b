#pragma once

#include <functional>
#include <utility>

namespace platform {
class Engine;
}

// The game's bot for --autoplay. The game registers it once at set-up; the program calls it
// with the engine after the first scene has loaded, and the bot attaches itself from there.
using AutoplayFactory = std::function<void(platform::Engine&)>;

inline AutoplayFactory& RegisteredAutoplayFactory() {
    static AutoplayFactory factory;
    return factory;
}

inline void SetAutoplayFactory(AutoplayFactory factory) {
    RegisteredAutoplayFactory() = std::move(factory);
}
