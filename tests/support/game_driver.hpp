#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_save_data.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/vec.hpp"

// Plays the game in a test as a child would: loads a scene, lets time pass on a fixed frame
// step, and taps and drags at the places where objects stand. It owns the engine (with every
// scene of the game) and a data folder of its own, removed again afterwards, so each test
// starts without a save file.
//
//   GameDriver game;
//   game.Load("CashierCounter");
//   game.Tap("PlayBtn");
//   game.RunUntil([&] { return game.IsShown("EnterAmountandPlus"); }, 10);
//
// Its words are the engine fixture's (support/engine_fixture.hpp): RunFrames, RunSeconds,
// RunUntil; it finds only shown objects (switched on), as a child sees them: ShownObject,
// FindShownObject, IsShown.
// Hands over a chosen level as the selection scene does: the category, its flag, the level
// number, the customers of that level, and no customers served yet.
void ChooseLevel(int category, int level, int customersInLevel);

// Whether the object's pulse (its animation) is playing; false for no object.
bool Pulses(const platform::GameObject* object);

class GameDriver {
public:
    static constexpr float kFrame = 1 / 60.f;

    GameDriver();
    // Plays on a data folder that is already there, as the game does when it starts again on
    // the same computer; the folder is left in place afterwards.
    explicit GameDriver(std::string dataFolder);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    platform::Engine& engine() { return engine_; }
    const std::string& dataFolder() const { return dataFolder_; }

    // Loads the scene now and runs one frame, so its scripts have started.
    void Load(const std::string& scene);
    void RunFrames(int frames);
    // Whole frames for that many seconds of game time.
    void RunSeconds(double seconds);
    // Frames until done() holds, checked before each frame; false when maxSeconds pass first.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    double seconds() const { return engine_.time().unscaledTime; }

    // A shown (switched-on) object by name, or by path from a top-level object
    // ("WinDialog/PlayBtn"); nullptr when there is none.
    platform::GameObject* FindShownObject(std::string_view nameOrPath) const;
    // The active top-level objects with that tag, in the order they were made (copies of
    // templates are made at the top level).
    std::vector<platform::GameObject*> TopLevelTagged(std::string_view tag) const;
    // The customer's notes on the counter: the objects tagged like the money box, which is
    // not one of them.
    std::vector<platform::GameObject*> CustomerNotes() const;
    // A shown object as FindShownObject finds it, failing the test when there is none.
    platform::GameObject& ShownObject(std::string_view nameOrPath) const;

    // Press and release on the object (one frame each); false when it is not there.
    bool Tap(std::string_view nameOrPath);
    void TapAt(platform::Vec2 at);
    // A buy button of the shop as a child buys: a tap on it, then on the price bubble it shows
    // under it; false when either is not there.
    bool Buy(std::string_view button);
    // Press on the object, move in several frames to the place, release there.
    bool Drag(std::string_view nameOrPath, platform::Vec2 to);
    void DragBetween(platform::Vec2 from, platform::Vec2 to);

    // The text of the object's label; empty when there is no such object or label.
    std::string Label(std::string_view nameOrPath) const;
    // Whether an object of that name is active in the scene.
    bool IsShown(std::string_view nameOrPath) const {
        return FindShownObject(nameOrPath) != nullptr;
    }

    // The save file as it lies in the data folder (empty when there is none), and read back.
    std::vector<std::uint8_t> SaveFile() const;
    std::optional<GameSaveData> SavedProgress() const;

    // Draws the scene into a PNG file as the headless program does; false when it cannot.
    bool Screenshot(const std::string& path) const;

private:
    std::string dataFolder_;
    bool ownsDataFolder_ = true;
    platform::Engine engine_;
};
