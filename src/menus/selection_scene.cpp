#include "menus/selection_scene.hpp"

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "menus/level_selection.hpp"
#include "parents/profiles.hpp"
#include "parents/progress_clearing.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_slider.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"

void SelectionScene::Start() {
    engine().SetTimeScale(1);
    GameDataHelper::LoadProgress();
    IsLoading = false;
    switches::SetShown(LoadingCanvus, false);
    switches::SetShown(SelectCategories, true);
    HideLevelLists();
    LevelNo = 0;
    GameManager::Instance().GamebyCash = false;  // no level is being shopped for here
    CopyCustomersPerLevel();
    Button2Pressed();
}

void SelectionScene::CopyCustomersPerLevel() const {
    GameManager& game = GameManager::Instance();
    game.CustomerINLevel1 = CustomerLevel1;
    game.CustomerINLevel2 = CustomerLevel2;
    game.CustomerINLevel3 = CustomerLevel3;
    game.CustomerINLevel4 = CustomerLevel4;
    game.CustomerINLevel5 = CustomerLevel5;
    game.CustomerINLevel6 = CustomerLevel6;
    game.CustomerINLevel7 = CustomerLevel7;
    game.CustomerINLevel8 = CustomerLevel8;
    game.CustomerINLevel9 = CustomerLevel9;
    game.CustomerINLevel10 = CustomerLevel10;
}

void SelectionScene::HideLevelLists() {
    switches::SetShown(LevelSelectionScene1, false);
    switches::SetShown(LevelSelectionScene2, false);
    switches::SetShown(LevelSelectionScene3, false);
}

void SelectionScene::Button1Pressed() {
    GameManager& game = GameManager::Instance();
    switches::SetShown(NextBg, true);
    switches::SetShown(bg, false);
    switches::SetShown(SelectCategories, false);
    switches::SetShown(LevelSelectionScene1, true);
    game.currentLevel = 1;
    switches::SetShown(LevelSelectionScene2, false);
    switches::SetShown(LevelSelectionScene3, false);
    game.lev1 = true;
    game.lev2 = false;
    game.lev3 = false;
    if (levelSelectionObject) levelSelectionObject->InitLevelsLock();
}

void SelectionScene::Button2Pressed() {
    GameManager& game = GameManager::Instance();
    switches::SetShown(NextBg, true);
    switches::SetShown(bg, false);
    switches::SetShown(SelectCategories, false);
    switches::SetShown(LevelSelectionScene2, true);
    game.currentLevel = 2;
    switches::SetShown(LevelSelectionScene1, false);
    switches::SetShown(LevelSelectionScene3, false);
    game.lev1 = false;
    game.lev2 = true;
    game.lev3 = false;
    if (levelSelectionObject) levelSelectionObject->InitLevelsLock();
}

// Unlike the other two, this one leaves the backgrounds as they are.
void SelectionScene::Button3Pressed() {
    GameManager& game = GameManager::Instance();
    switches::SetShown(SelectCategories, false);
    game.currentLevel = 3;
    switches::SetShown(LevelSelectionScene3, true);
    switches::SetShown(LevelSelectionScene1, false);
    switches::SetShown(LevelSelectionScene2, false);
    game.lev1 = false;
    game.lev2 = false;
    game.lev3 = true;
    if (levelSelectionObject) levelSelectionObject->InitLevelsLock();
}

void SelectionScene::BackToCategories() {
    switches::SetShown(NextBg, false);
    switches::SetShown(bg, true);
    switches::SetShown(SelectCategories, true);
    HideLevelLists();
}

void SelectionScene::BackToMain() {
    engine().LoadScene("Menu");
}

void SelectionScene::Level1() {
    ChooseLevel(1, 1);
}
void SelectionScene::Level2() {
    ChooseLevel(2, 1);
}
void SelectionScene::Level3() {
    ChooseLevel(3, 1);
}
void SelectionScene::Level4() {
    ChooseLevel(4, 1);
}
void SelectionScene::Level5() {
    ChooseLevel(5, 1);
}
void SelectionScene::Level6() {
    ChooseLevel(6, 2);
}
void SelectionScene::Level7() {
    ChooseLevel(7, 2);
}
void SelectionScene::Level8() {
    ChooseLevel(8, 2.5);
}
void SelectionScene::Level9() {
    ChooseLevel(9, 2);
}
void SelectionScene::Level10() {
    ChooseLevel(10, 2.5);
}

void SelectionScene::ChooseLevel(std::int32_t level, double flightSeconds) {
    StartSequence(StartLoading());
    FlyHelicopterToPointer(flightSeconds);
    LevelNo = level;
    GameManager::Instance().CountCustomers = 0;
}

// The marker flies to the level button under the finger; a tap that hits no button leaves it.
void SelectionScene::FlyHelicopterToPointer(double flightSeconds) {
    platform::Camera* camera = engine().mainCamera();
    if (!camera || !Helicopter) return;
    const platform::Vec3 world = camera->ScreenToWorld(
        engine().pointer().screenPosition(), engine().screenWidth(), engine().screenHeight());
    platform::GameObject* hit = platform::RayCast3D(engine(), {world.x, world.y});
    if (!hit) return;
    const platform::Vec3 target = hit->position();
    engine()
        .tweens()
        .MoveTo(*Helicopter, {target.x, target.y}, flightSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoop(platform::LoopType::None)
        .SetDelay(0.2);
}

platform::Sequence SelectionScene::StartLoading() {
    co_await platform::WaitSeconds{2};
    IsLoading = true;
    switches::SetShown(LoadingCanvus, true);
    HideLevelLists();
}

void SelectionScene::Update() {
    if (!IsLoading) return;
    FillLoadingBar();
}

void SelectionScene::FillLoadingBar() {
    auto* slider = LoadingBar ? LoadingBar->Get<platform::CanvasSlider>() : nullptr;
    if (!slider) return;
    // The slider clamps to its range, so the steps end at exactly 1.
    if (slider->value() != 1) slider->SetValue(slider->value() + 0.01f);
    if (slider->value() == 1) {
        IsLoading = false;
        LoadSceneOfPressedButton();
    }
}

void SelectionScene::LoadSceneOfPressedButton() {
    platform::GameObject* button = GameManager::Instance().ButtonTag.get();
    if (!button) return;
    if (button->tag == "Level1") {
        engine().LoadScene("CashierCounter");
    } else if (button->tag == "Level2") {
        engine().LoadScene("Category2");
    } else if (button->tag == "Level3") {
        engine().LoadScene("Category3");
    }
}

// Asked for after the grown-up gate and a last question. The old file is kept as a .bak that
// the parents' corner can take back; the selection opens again on a new game's locks.
void SelectionScene::resetdata() {
    parents::ClearProgress(parents::CurrentProfileIndex());
    engine().LoadScene("SelectMenuType");
}

void SelectionScene::Messages(platform::MessageTable& t) {
    t.On("Button1Pressed", [this] { Button1Pressed(); });
    t.On("Button2Pressed", [this] { Button2Pressed(); });
    t.On("Button3Pressed", [this] { Button3Pressed(); });
    t.On("BackToCategories", [this] { BackToCategories(); });
    t.On("BackToMain", [this] { BackToMain(); });
    t.On("Level1", [this] { Level1(); });
    t.On("Level2", [this] { Level2(); });
    t.On("Level3", [this] { Level3(); });
    t.On("Level4", [this] { Level4(); });
    t.On("Level5", [this] { Level5(); });
    t.On("Level6", [this] { Level6(); });
    t.On("Level7", [this] { Level7(); });
    t.On("Level8", [this] { Level8(); });
    t.On("Level9", [this] { Level9(); });
    t.On("Level10", [this] { Level10(); });
    t.On("resetdata", [this] { resetdata(); });
    t.OnSequence("StartLoading", [this] { return StartLoading(); });
}
