#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "support/row_printer.hpp"

// An engine for tests of the engine layer: a scene built by the test with a camera in it,
// frames on a fixed step, and objects found by name whether switched on or not.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    // Loads a scene of that name holding a camera and what build puts in.
    void Load(const std::function<void(platform::Scene&)>& build, const std::string& name = "T") {
        engine.RegisterScene(name, [build](platform::Scene& s) {
            s.Create("Camera").Add<platform::Camera>();
            build(s);
        });
        engine.LoadSceneNow(name);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    // Any object of that name, switched on or off.
    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* found = nullptr;
        engine.ForEachObject([&](platform::GameObject& o) {
            if (!found && o.name == name) found = &o;
        });
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }

    platform::Engine engine;
};
