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
#include "support/temp_folder.hpp"

namespace menus_test {

constexpr float kFrame = 1 / 60.f;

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

// The real game (SetUpGame) in a real engine, with the save file in a fresh folder. The scenes
// the selection loads are stood in for by empty ones, whether or not the game has them yet.
class MenuScenes : public ::testing::Test {
protected:
    MenuScenes() {
        platform::SetLogToStderr(false);
        platform::SetPersistentDataPath(folder.path());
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

    void Load(const std::string& scene) {
        engine.LoadSceneNow(scene);
        engine.Frame(kFrame);
    }

    void RunFor(double seconds) {
        const double end = engine.time().unscaledTime + seconds - 1e-6;
        while (engine.time().unscaledTime < end) engine.Frame(kFrame);
    }

    // The active object of that name; fails the test when there is none.
    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* o = engine.Find(name);
        if (!o) ADD_FAILURE() << "no active object " << name << " in " << engine.sceneName();
        return o ? *o : missing_;
    }

    // An object by name, shown or hidden; nullptr when there is none.
    platform::GameObject* Named(const std::string& name) {
        platform::GameObject* found = nullptr;
        engine.ForEachObject([&](platform::GameObject& o) {
            if (!found && o.name == name) found = &o;
        });
        return found;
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
    platform::CanvasSlider& Bar() { return *Named("LoadingBar")->Get<platform::CanvasSlider>(); }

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
    void Tap(const std::string& name) { Tap(WorldXY(Object(name))); }

    // Presses without letting go: sprite buttons act on the press.
    void Press(const std::string& name) {
        engine.pointer().Press(WorldXY(Object(name)));
        engine.Frame(kFrame);
    }

    bool SaveFileExists() const { return std::filesystem::exists(folder / "GameDataFile.bin"); }

    TempFolder folder;
    platform::LogCapture log;
    platform::Engine engine;
    RecordingAds* ads = nullptr;

private:
    platform::GameObject missing_{"missing"};
};

}  // namespace menus_test
