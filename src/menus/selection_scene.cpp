#include "menus/selection_scene.hpp"

#include <algorithm>
#include <string>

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
#include "voice/speaker.hpp"

void SelectionScene::Start() {
    engine().SetTimeScale(1);
    GameDataHelper::LoadProgress();
    IsLoading = false;
    chosenCategory_ = 0;
    switches::SetShown(LoadingCanvus, false);
    switches::SetShown(SelectCategories, true);
    HideLevelLists();
    LevelNo = 0;
    GameManager::Instance().GamebyCash = false;  // no level is being shopped for here
    CopyCustomersPerLevel();
    OpenCategory(CategoryToOpen());
}

// The category of the level this child played last, kept in the settings file across restarts;
// before any level, the one opened earlier in this run; else the highest one open (the first at
// the first start). A category whose card is locked (after a clear, say) is never opened.
std::int32_t SelectionScene::CategoryToOpen() const {
    const std::int32_t open = std::clamp(GameSaveData::Instance->LockMainButtons, 1, 3);
    const std::int32_t played = parents::LastPlayedCategory();
    const std::int32_t last = played != 0 ? played : GameManager::Instance().currentLevel;
    if (last >= 1 && last <= open) return last;
    return open;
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
    if (chosenCategory_ == 0) OpenCategory(1);
}

void SelectionScene::Button2Pressed() {
    if (chosenCategory_ == 0) OpenCategory(2);
}

void SelectionScene::Button3Pressed() {
    if (chosenCategory_ == 0) OpenCategory(3);
}

void SelectionScene::OpenCategory(std::int32_t category) {
    // Category 3's list leaves the backgrounds as they are.
    if (category != 3) {
        switches::SetShown(NextBg, true);
        switches::SetShown(bg, false);
    }
    switches::SetShown(SelectCategories, false);
    switches::SetShown(LevelSelectionScene1, category == 1);
    switches::SetShown(LevelSelectionScene2, category == 2);
    switches::SetShown(LevelSelectionScene3, category == 3);
    GameManager::Instance().ChooseCategory(category);
    if (levelSelectionObject) levelSelectionObject->InitLevelsLock();
    MarkNextLevel(category);
}

// The level after the one won last in this category, or else the highest one open; the
// helicopter waits over it.
void SelectionScene::MarkNextLevel(std::int32_t category) {
    if (!levelSelectionObject) return;
    const GameSaveData& save = *GameSaveData::Instance;
    const std::int32_t unlocked[] = {save.unlockLevel1, save.unlockLevel2, save.unlockLevel3};
    const std::int32_t open = std::clamp(unlocked[category - 1], 1, 10);
    const std::int32_t next =
        LastWonCategory == category && LastWonLevel >= 1 ? std::min(LastWonLevel + 1, open) : open;
    platform::GameObject* button = levelSelectionObject->MarkLevel(next);
    if (button && Helicopter) {
        const platform::Vec3 at = button->position();
        engine().tweens().CancelAll(*Helicopter);
        Helicopter->SetPosition({at.x, at.y, Helicopter->position().z});
    }
}

void SelectionScene::BackToCategories() {
    if (chosenCategory_ != 0) return;
    switches::SetShown(NextBg, false);
    switches::SetShown(bg, true);
    switches::SetShown(SelectCategories, true);
    HideLevelLists();
}

void SelectionScene::BackToMain() {
    if (chosenCategory_ == 0) engine().LoadScene("Menu");
}

void SelectionScene::Level1() {
    ChooseLevel(1);
}
void SelectionScene::Level2() {
    ChooseLevel(2);
}
void SelectionScene::Level3() {
    ChooseLevel(3);
}
void SelectionScene::Level4() {
    ChooseLevel(4);
}
void SelectionScene::Level5() {
    ChooseLevel(5);
}
void SelectionScene::Level6() {
    ChooseLevel(6);
}
void SelectionScene::Level7() {
    ChooseLevel(7);
}
void SelectionScene::Level8() {
    ChooseLevel(8);
}
void SelectionScene::Level9() {
    ChooseLevel(9);
}
void SelectionScene::Level10() {
    ChooseLevel(10);
}

const char* SelectionScene::SceneOfCategory(std::int32_t category) {
    switch (category) {
        case 1:
            return "CashierCounter";
        case 2:
            return "Category2";
        case 3:
            return "Category3";
        default:
            return "";
    }
}

std::int32_t SelectionScene::CategoryOfScene(const std::string& scene) {
    for (std::int32_t category = 1; category <= 3; ++category)
        if (scene == SceneOfCategory(category)) return category;
    return 0;
}

// The tapped level and its category are fixed together here; until the level has loaded, no
// other tap on the selection changes them.
// A button whose tag names no category fills the bar and loads nothing.
void SelectionScene::ChooseLevel(std::int32_t level) {
    if (chosenCategory_ != 0) return;
    GameManager& game = GameManager::Instance();
    std::int32_t category = game.currentLevel;
    if (platform::GameObject* button = game.ButtonTag.get()) {
        category = kNoCategory;
        for (std::int32_t c = 1; c <= 3; ++c)
            if (button->tag == "Level" + std::to_string(c)) category = c;
    }
    chosenCategory_ = category;
    if (category >= 1 && category <= 3) {
        game.ChooseCategory(category);
        parents::RememberPlayedCategory(category);
    }
    LevelNo = level;
    voice::SayNumber(level);
    game.CountCustomers = 0;
    game.totalCustomer = 0;  // a shopping level sets its own target with its first customer
    StartSequence(StartLoading());
    FlyHelicopterToPointer();
}

// The marker flies to the level button under the finger; a tap that hits no button leaves it.
void SelectionScene::FlyHelicopterToPointer() {
    platform::Camera* camera = engine().mainCamera();
    if (!camera || !Helicopter) return;
    const platform::Vec3 world = camera->ScreenToWorld(
        engine().pointer().screenPosition(), engine().screenWidth(), engine().screenHeight());
    platform::GameObject* hit = platform::RayCast3D(engine(), {world.x, world.y});
    if (!hit) return;
    const platform::Vec3 target = hit->position();
    engine().tweens().CancelAll(*Helicopter);
    engine()
        .tweens()
        .MoveTo(*Helicopter, {target.x, target.y}, kFlightSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoop(platform::LoopType::None)
        .SetDelay(0.2);
}

platform::Sequence SelectionScene::StartLoading() {
    co_await platform::WaitSeconds{kTapToLoadingSeconds};
    IsLoading = true;
    switches::SetShown(LoadingCanvus, true);
    HideLevelLists();
}

void SelectionScene::Update() {
    if (!IsLoading) return;
    FillLoadingBar();
}

// The bar fills in a fixed time, whatever the frame rate.
void SelectionScene::FillLoadingBar() {
    auto* slider = LoadingBar ? LoadingBar->Get<platform::CanvasSlider>() : nullptr;
    if (!slider) return;
    // The slider clamps to its range, so the steps end at exactly 1.
    const float step = static_cast<float>(engine().time().deltaTime / kBarSeconds);
    if (slider->value() != 1) slider->SetValue(slider->value() + step);
    if (slider->value() == 1) {
        IsLoading = false;
        LoadChosenScene();
    }
}

void SelectionScene::LoadChosenScene() {
    const std::string scene = SceneOfCategory(chosenCategory_);
    if (!scene.empty()) engine().LoadScene(scene);
}

// Asked for after the grown-up gate and a last question. The old file is kept as a .bak that
// the parents' corner can take back; the selection opens again on a new game's locks.
void SelectionScene::resetdata() {
    parents::ClearProgress(parents::CurrentProfileIndex());
    LastWonLevel = 0;
    LastWonCategory = 0;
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
