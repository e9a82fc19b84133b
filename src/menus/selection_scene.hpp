#pragma once

#include <cstdint>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/sequence.hpp"

class LevelSelection;
class LockLevels;
class StarsWork;

// The category and level selection: opens on category 2's level list, switches between the
// category choice and the three level lists, records the tapped level, flies the helicopter to
// it, shows the loading screen and, once the bar is full, loads the scene of the category.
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

    // Waits two seconds, then swaps the level list for the loading screen.
    platform::Sequence StartLoading();

    const char* TypeName() const override { return "SelectionScene"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void CopyCustomersPerLevel() const;
    void HideLevelLists();
    void ChooseLevel(std::int32_t level, double flightSeconds);
    void FlyHelicopterToPointer(double flightSeconds);
    void FillLoadingBar();
    void LoadSceneOfPressedButton();
};
