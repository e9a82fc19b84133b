#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "core/settings.hpp"
#include "parents/profiles.hpp"
#include "platform/canvas_slider.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "scenes/scene_registry.hpp"
#include "support/engine_fixture.hpp"

namespace menus_test {

inline GameSaveData EverythingOpen() {
    GameSaveData progress;
    progress.LockMainButtons = 3;
    progress.unlockLevel1 = progress.unlockLevel2 = progress.unlockLevel3 = 10;
    return progress;
}

// Remembers every call the menus make of the ad service, in order.
class RecordingAds : public platform::AdService {
public:
    std::vector<std::string> calls;
    void Initialize() override { calls.push_back("Initialize"); }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowBanner(platform::BannerPosition position, platform::BannerSize size) override {
        const bool topSmart =
            position == platform::BannerPosition::Top && size == platform::BannerSize::Smart;
        calls.push_back(topSmart ? "ShowBanner top smart" : "ShowBanner other");
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// The real game (SetUpGame) in the test's engine, with the save file in the test's folder. The
// scenes the selection loads are stood in for by empty ones, whether or not the game has them yet.
class MenuScenes : public EngineTest {
protected:
    MenuScenes() {
        platform::SetLogToStderr(false);
        // The settings and the child's choice belong to the data folder of this test.
        parents::ResetCurrentSettings();
        parents::ResetProfileChoice();
        auto recording = std::make_unique<RecordingAds>();
        ads = recording.get();
        engine.services().SetAds(std::move(recording));
        SetUpGame(engine);
        for (const char* name : {"CashierCounter", "Category2", "Category3"})
            engine.RegisterScene(name, [](platform::Scene& s) { s.Create("stand-in"); });
    }

    // Writes progress to the save file and forgets it in memory, as at a new start.
    void SaveProgress(const GameSaveData& progress) {
        GameSaveData::Instance = std::make_shared<GameSaveData>(progress);
        GameDataHelper::SaveProgess();
        GameSaveData::Instance = std::make_shared<GameSaveData>();
    }

    // Loads one of the game's scenes and runs its first frame, in which its scripts start.
    void Load(const std::string& scene) {
        engine.LoadSceneNow(scene);
        engine.Frame(kFrame);
    }

    // The selection scene with every category and level open.
    void OpenSelection(const GameSaveData& progress = EverythingOpen()) {
        SaveProgress(progress);
        Load("SelectMenuType");
    }
    // From any level list to the level list of category 1, 2 or 3.
    void OpenCategory(int category) {
        Tap("BackToCategories");
        Tap("buttons" + std::to_string(category));
    }
    platform::CanvasSlider& Bar() { return *Object("LoadingBar").Get<platform::CanvasSlider>(); }

    platform::Vec2 WorldXY(platform::GameObject& o) { return {o.position().x, o.position().y}; }

    // A fingertip tap: press, one frame, release, one frame, and one more frame so that a
    // scene the tap loaded has started, as it has before a finger can touch it.
    void Tap(platform::Vec2 at) {
        engine.pointer().Press(at);
        engine.Frame(kFrame);
        engine.pointer().Release(at);
        engine.Frame(kFrame);
        engine.Frame(kFrame);
    }
    void Tap(const std::string& name) { Tap(WorldXY(ShownObject(name))); }

    // Presses without letting go: sprite buttons act on the press.
    using EngineTest::Press;
    void Press(const std::string& name) {
        engine.pointer().Press(WorldXY(ShownObject(name)));
        engine.Frame(kFrame);
    }

    bool SaveFileExists() const {
        GameDataHelper::FlushSaves();  // the file as the saves asked for so far leave it
        return std::filesystem::exists(folder / "GameDataFile.bin");
    }

    RecordingAds* ads = nullptr;
};

}  // namespace menus_test
