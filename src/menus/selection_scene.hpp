#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sequence.hpp"

class LevelSelection;
class LockLevels;
class StarsWork;

// The category and level selection: opens on the level list of the category played last (the
// first at the first start) with the next level to play marked, switches between the category
// choice and the three level lists, records the tapped level together with its category, flies
// the helicopter to it, shows the loading screen and, once the bar is full, loads the scene of
// that category. From the tap until the load every other tap on the selection is ignored.
class SelectionScene : public platform::Cloneable<SelectionScene, platform::Script> {
public:
    using ObjectRef = platform::ObjectRef;

    ObjectRef AdsWork;
    platform::Ref<StarsWork> lockobj2;
    ObjectRef NextBg;
    ObjectRef bg;
    platform::Ref<LockLevels> lockobj;
    std::vector<ObjectRef> buttons;
    std::vector<ObjectRef> unbuttons;
    platform::Ref<LevelSelection> levelSelectionObject;
    ObjectRef Helicopter;
    ObjectRef SelectCategories;
    ObjectRef LevelSelectionScene1;
    ObjectRef LevelSelectionScene2;
    ObjectRef LevelSelectionScene3;
    ObjectRef SelectCategoriesCanvus;
    ObjectRef FreamAll;
    ObjectRef LoadingCanvus;
    // Carries the loading bar's slider, range 0 to 1.
    ObjectRef LoadingBar;
    static inline bool IsLoading = false;
    static inline std::int32_t LevelNo = 0;
    // The level last won, and its category; the selection marks the one after it. 0: none.
    static inline std::int32_t LastWonLevel = 0;
    static inline std::int32_t LastWonCategory = 0;
    // From the level tap to the loading screen, the helicopter's flight, the bar's filling.
    static constexpr double kTapToLoadingSeconds = 0.8;
    static constexpr double kFlightSeconds = 0.6;
    static constexpr double kBarSeconds = 0.6;
    std::int32_t CustomerLevel1 = 0;
    std::int32_t CustomerLevel2 = 0;
    std::int32_t CustomerLevel3 = 0;
    std::int32_t CustomerLevel4 = 0;
    std::int32_t CustomerLevel5 = 0;
    std::int32_t CustomerLevel6 = 0;
    std::int32_t CustomerLevel7 = 0;
    std::int32_t CustomerLevel8 = 0;
    std::int32_t CustomerLevel9 = 0;
    std::int32_t CustomerLevel10 = 0;

    void Start() override;
    void Update() override;

    void Button1Pressed();
    void Button2Pressed();
    void Button3Pressed();
    void BackToCategories();
    void BackToMain();
    void Level1();
    void Level2();
    void Level3();
    void Level4();
    void Level5();
    void Level6();
    void Level7();
    void Level8();
    void Level9();
    void Level10();
    void resetdata();

    // The scene that plays a category: CashierCounter, Category2, Category3; empty for others.
    static const char* SceneOfCategory(std::int32_t category);
    // The category a scene plays; 0 for a scene that plays none.
    static std::int32_t CategoryOfScene(const std::string& scene);

    // Waits a moment, then swaps the level list for the loading screen.
    platform::Sequence StartLoading();

    const char* TypeName() const override { return "SelectionScene"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void CopyCustomersPerLevel() const;
    void HideLevelLists();
    void OpenCategory(std::int32_t category);
    std::int32_t CategoryToOpen() const;
    void MarkNextLevel(std::int32_t category);
    void ChooseLevel(std::int32_t level);
    void FlyHelicopterToPointer();
    void FillLoadingBar();
    void LoadChosenScene();

    // The category of the tapped level, fixed at the tap; 0 while no level is chosen, and
    // kNoCategory for a button that names none.
    static constexpr std::int32_t kNoCategory = -1;
    std::int32_t chosenCategory_ = 0;
};
