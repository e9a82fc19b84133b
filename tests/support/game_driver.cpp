/*
 * Drives the whole game without a window: each action looks up a shown object, feeds the engine's
 * pointer and runs frames so the scripts can react. Construction picks the data folder, then
 * builds the engine, then registers the game's scenes through SetUpGame. Saves are flushed before
 * the file is read and before the folder is removed, so a test sees what the game last asked to
 * store.
 */
#include "support/game_driver.hpp"

#include "core/game_data_helper.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "app/backends/headless_backend.hpp"
#include "core/game_manager.hpp"
#include "core/save_file_format.hpp"
#include "menus/selection_scene.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/data_folder.hpp"
#include "platform/draw_list.hpp"
#include "platform/pointer_input.hpp"
#include "platform/text_label.hpp"
#include "scenes/scene_registry.hpp"

namespace {

// With the press and the release, a drag takes 14 frames.
constexpr int kDragMoves = 12;

// A new folder under the system's temporary folder for this driver alone.
std::string MakeDataFolder() {
    // The process id keeps test programs running side by side apart, and the counter keeps drivers
    // within one program apart.
    static std::atomic<int> counter{0};
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("tinytill-driver-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so a folder left by an earlier run is emptied first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// The data folder must be chosen before the engine and the game exist.
std::string ChooseDataFolder(std::string folder) {
    platform::SetPersistentDataPath(folder);
    return folder;
}

// Looks at direct children only and at each child's own switch; the caller has already checked the
// levels above.
platform::GameObject* ActiveChild(const platform::GameObject& parent, std::string_view name) {
    for (const auto& child : parent.children())
        if (child->activeSelf() && !child->destroyed() && child->name == name) return child.get();
    return nullptr;
}

}  // namespace

// This relies on dataFolder_ being declared before engine_ in the class: members are initialised
// in that order, so the path is set before the engine is built.
GameDriver::GameDriver() : dataFolder_(ChooseDataFolder(MakeDataFolder())) {
    SetUpGame(engine_);
}

GameDriver::GameDriver(std::string dataFolder)
    : dataFolder_(ChooseDataFolder(std::move(dataFolder))), ownsDataFolder_(false) {
    SetUpGame(engine_);
}

GameDriver::~GameDriver() {
    // What the game saved reaches the folder before the folder goes.
    GameDataHelper::FlushSaves();
    if (!ownsDataFolder_) return;
    // The error_code overload reports a failed removal instead of throwing, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void GameDriver::Load(const std::string& scene) {
    engine_.LoadSceneNow(scene);
    RunFrames(1);
}

void GameDriver::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Frame(kFrame);
}

void GameDriver::RunSeconds(double seconds) {
    // Rounding matters because kFrame as a float is slightly more than 1/60: 1.5 s comes to just
    // under 90 frames, and truncating would run 89.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool GameDriver::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = seconds() + maxSeconds;
    // The condition is tested before the clock, so one that already holds runs no frame, and one
    // that comes true on the last frame still counts.
    while (!done()) {
        if (seconds() >= end) return false;
        RunFrames(1);
    }
    return true;
}

// A plain name goes to the engine's own search. A path starts at a top-level object, and each
// object along it must be switched on itself, so the one found is not hidden by a parent.
platform::GameObject* GameDriver::FindShownObject(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return engine_.Find(nameOrPath);
    platform::GameObject* found = nullptr;
    const std::string_view top = nameOrPath.substr(0, slash);
    engine_.ForEachObject([&](platform::GameObject& o) {
        // ForEachObject keeps going after a match, so found makes the later calls do nothing. If
        // one top-level object lacks the rest of the path, the next of the same name is tried.
        if (found || o.parent() || o.name != top || !o.activeSelf() || o.destroyed()) return;
        platform::GameObject* at = &o;
        std::string_view rest = nameOrPath.substr(slash + 1);
        // For "WinDialog/PlayBtn" rest begins as "PlayBtn"; the one step finds that child and
        // empties rest, which ends the loop. A missing child makes at null and ends it too.
        while (at && !rest.empty()) {
            const auto next = rest.find('/');
            at = ActiveChild(*at, rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        found = at;
    });
    return found;
}

std::vector<platform::GameObject*> GameDriver::TopLevelTagged(std::string_view tag) const {
    std::vector<platform::GameObject*> found;
    engine_.ForEachObject([&](platform::GameObject& o) {
        if (!o.parent() && o.tag == tag && o.activeSelf() && !o.destroyed()) found.push_back(&o);
    });
    return found;
}

std::vector<platform::GameObject*> GameDriver::CustomerNotes() const {
    std::vector<platform::GameObject*> notes;
    // The money box carries the same tag as the notes, so only its name tells it apart.
    for (platform::GameObject* o : TopLevelTagged("Cash"))
        if (o->name != "MoneyBox") notes.push_back(o);
    return notes;
}

platform::GameObject& GameDriver::ShownObject(std::string_view nameOrPath) const {
    platform::GameObject* object = FindShownObject(nameOrPath);
    if (!object) {
        // The failure is recorded in the test's report, and the throw then leaves the function, as
        // there is no object to return a reference to.
        ADD_FAILURE() << "no active object " << nameOrPath;
        throw std::runtime_error("no active object " + std::string(nameOrPath));
    }
    return *object;
}

bool GameDriver::Tap(std::string_view nameOrPath) {
    platform::GameObject* object = FindShownObject(nameOrPath);
    if (!object) return false;
    TapAt(platform::TouchPointOf(*object));
    return true;
}

bool GameDriver::Buy(std::string_view button) {
    // The bubble is looked up only after the first tap has run its two frames, so it has had time
    // to appear.
    return Tap(button) && Tap(std::string(button) + "Bubble");
}

// Press and release each get a frame of their own, so the scripts meet them as separate events.
void GameDriver::TapAt(platform::Vec2 at) {
    engine_.pointer().Press(at);
    RunFrames(1);
    engine_.pointer().Release(at);
    RunFrames(1);
}

bool GameDriver::Drag(std::string_view nameOrPath, platform::Vec2 to) {
    platform::GameObject* object = FindShownObject(nameOrPath);
    if (!object) return false;
    DragBetween(platform::TouchPointOf(*object), to);
    return true;
}

void GameDriver::DragBetween(platform::Vec2 from, platform::Vec2 to) {
    engine_.pointer().Press(from);
    RunFrames(1);
    for (int i = 1; i <= kDragMoves; ++i) {
        // t runs from 1/12 to 1, so the last move is already at the target before the release.
        // From x = 0 to x = 6, the third move is at 1.5.
        const float t = static_cast<float>(i) / kDragMoves;
        engine_.pointer().Move({platform::Lerp(from.x, to.x, t), platform::Lerp(from.y, to.y, t)});
        RunFrames(1);
    }
    engine_.pointer().Release(to);
    RunFrames(1);
}

std::string GameDriver::Label(std::string_view nameOrPath) const {
    platform::GameObject* object = FindShownObject(nameOrPath);
    if (!object) return "";
    auto* label = object->Get<platform::TextLabel>();
    return label ? label->text() : "";
}

std::vector<std::uint8_t> GameDriver::SaveFile() const {
    // The file as the disk holds it once the saves asked for so far are written.
    GameDataHelper::FlushSaves();
    std::ifstream file(std::filesystem::path(dataFolder_) / "GameDataFile.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<GameSaveData> GameDriver::SavedProgress() const {
    const std::vector<std::uint8_t> bytes = SaveFile();
    // A missing file also reads as no bytes, so both cases mean no saved progress.
    if (bytes.empty()) return std::nullopt;
    return save_file::Decode(bytes).record;
}

bool GameDriver::Screenshot(const std::string& path) const {
    // Each picture gets a backend of its own and no frame is run, so taking one does not advance
    // the game.
    auto backend = backends::HeadlessBackend::Create(backends::HeadlessBackend::kDefaultWidth,
                                                     backends::HeadlessBackend::kDefaultHeight,
                                                     TINYTILL_ASSET_DIR);
    if (!backend) return false;
    backend->Render(platform::BuildDrawList(engine_));
    return backend->SavePng(path);
}

bool Pulses(const platform::GameObject* object) {
    const auto* pulse = object ? object->Get<platform::AnimationPlayer>() : nullptr;
    return pulse && pulse->enabled();
}

// The choice is kept in the GameManager singleton and a static of SelectionScene, not in a driver.
// Category 2 sets lev2 and clears lev1 and lev3; a number outside 1 to 3 clears all three. The
// level must be one for which CustomersInLevel gives a valid pointer, since the count is written
// through it.
void ChooseLevel(int category, int level, int customersInLevel) {
    GameManager& game = GameManager::Instance();
    game.currentLevel = category;
    game.lev1 = category == 1;
    game.lev2 = category == 2;
    game.lev3 = category == 3;
    *game.CustomersInLevel(level) = customersInLevel;
    game.CountCustomers = 0;
    SelectionScene::LevelNo = level;
}
