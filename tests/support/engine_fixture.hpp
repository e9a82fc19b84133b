#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/game_data_helper.hpp"
#include "platform/camera.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/pointer_input.hpp"
#include "support/row_printer.hpp"
#include "support/temp_folder.hpp"

// An engine for a test: a scene built by the test with the game's camera in it ("Main Camera"
// at (0, 0, -10)), frames on a fixed step, fingers that give one pointer event a frame, a data
// folder of the test's own and a capture of the log (both outlive the engine, so a script that
// saves or logs as the engine shuts down still finds them).
// The fixtures of the till and the menus build on it, so every test says the same words:
//
//   RunFrames(n)        n frames of 1/60 s
//   RunSeconds(s)       whole frames for s seconds of game time
//   Object(name)        the first object of that name, switched on or off (not destroyed);
//                       fails the test when there is none
//   FindObject(name)    the same, or nullptr
//   ShownObject(name)   an object of that name that is switched on (as a child sees it);
//                       fails the test when there is none
//   FindShownObject(name), IsShown(name)   the same, as nullptr or as a yes or no
//   IsSwitchedOn(name)  whether Object(name) is switched on itself (a parent may still hide
//                       it: a dialog's button before the dialog opens)
class EngineTest : public ::testing::Test {
public:
    static constexpr float kFrame = 1 / 60.f;

    EngineTest() { platform::SetPersistentDataPath(folder.path()); }
    // What the test saved reaches the folder before the folder goes.
    ~EngineTest() override { GameDataHelper::FlushSaves(); }

    // Loads a scene of that name holding the camera and what build puts in.
    void Load(const std::function<void(platform::Scene&)>& build, const std::string& name = "T") {
        engine.RegisterScene(name, [build](platform::Scene& s) {
            platform::GameObject& camera = s.Create("Main Camera");
            camera.SetLocalPosition({0, 0, -10});
            camera.Add<platform::Camera>();
            build(s);
        });
        engine.LoadSceneNow(name);
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    platform::GameObject* FindObject(const std::string& name) {
        platform::GameObject* found = nullptr;
        engine.ForEachObject([&](platform::GameObject& o) {
            if (!found && o.name == name && !o.destroyed()) found = &o;
        });
        return found;
    }
    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* found = FindObject(name);
        if (!found) throw std::runtime_error("no object named " + name);
        return *found;
    }

    platform::GameObject* FindShownObject(const std::string& name) { return engine.Find(name); }
    platform::GameObject& ShownObject(const std::string& name) {
        platform::GameObject* found = FindShownObject(name);
        if (!found) throw std::runtime_error("no shown object named " + name);
        return *found;
    }
    bool IsShown(const std::string& name) { return FindShownObject(name) != nullptr; }
    bool IsSwitchedOn(const std::string& name) { return Object(name).activeSelf(); }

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

    TempFolder folder;
    platform::LogCapture log;
    platform::Engine engine;
};
