#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/camera.hpp"
#include "platform/engine.hpp"

// A small scene for one test: an engine, a camera at (0, 0, -10) and what the test builds.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    void Load(const std::function<void(platform::Scene&)>& build) {
        engine.RegisterScene("Fixture", [build](platform::Scene& s) {
            platform::GameObject& camera = s.Create("Main Camera");
            camera.SetLocalPosition({0, 0, -10});
            camera.Add<platform::Camera>();
            build(s);
        });
        engine.LoadSceneNow("Fixture");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // Runs whole frames for that many seconds of game time.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    platform::GameObject& Obj(const std::string& name) {
        platform::GameObject* found = nullptr;
        engine.ForEachObject([&](platform::GameObject& o) {
            if (!found && o.name == name && !o.destroyed()) found = &o;
        });
        if (!found) throw std::runtime_error("no object named " + name);
        return *found;
    }

    // One pointer event per frame, as a finger gives them.
    void Press(platform::Vec2 at) {
        engine.pointer().Press(at);
        engine.Frame(kFrame);
    }
    void Move(platform::Vec2 to) {
        engine.pointer().Move(to);
        engine.Frame(kFrame);
    }
    void Release(platform::Vec2 at) {
        engine.pointer().Release(at);
        engine.Frame(kFrame);
    }

    platform::Engine engine;
};
