#include "scenes/scene_registry.hpp"

#include "core/button_press_record.hpp"
#include "menus/already_open.hpp"
#include "platform/data_folder.hpp"
#include "platform/data_folder_lock.hpp"
#include "platform/engine.hpp"
#include "scenes/cashier_counter_scene.hpp"
#include "scenes/category2_scene.hpp"
#include "scenes/direct_start.hpp"
#include "scenes/game_reset.hpp"
#include "scenes/menu_scene.hpp"
#include "scenes/parents_corner_scene.hpp"
#include "scenes/rest_scenes.hpp"
#include "scenes/sample_scene.hpp"
#include "scenes/select_menu_type_scene.hpp"
#include "scenes/word_scene.hpp"

void SetUpGame(platform::Engine& engine) {
    InstallButtonPressRecord();
    // Every tap on a button clicks, so a child hears that the tap was taken.
    engine.services().buttonSound = "Sounds/key_click";
    // A touch that cannot act yet gets a soft "not yet" and a shake, and after two such touches
    // in a row a hand points at what to press.
    engine.pointer().slipSound = "Sounds/slip";
    engine.pointer().hintHandPicture = "extra/hint_hand";
    engine.pointer().stepHintPicture = "counter/hand";
    RegisterSampleScene(engine);
    RegisterCashierCounterScene(engine);
    RegisterCategory3Scene(engine);
    RegisterMenuScene(engine);
    RegisterSelectMenuTypeScene(engine);
    RegisterCategory2Scene(engine);
    RegisterWordScene(engine);
    RegisterParentsCornerScene(engine);
    RegisterRestScenes(engine);
}

void StartFreshGame(platform::Engine& engine, const std::string& scene, int level) {
    ResetGameState();
    if (platform::HoldDataFolder(platform::PersistentDataPath()) == platform::FolderHold::Taken) {
        // Started again from the screen once the folder is free (or to play without saving),
        // so that the settings and progress are read as the other window left them.
        AlreadyOpen::GoOn = [&engine, scene, level] {
            ResetGameState();
            SetUpDirectStart(scene, level);
            engine.LoadScene(scene);
        };
        engine.LoadSceneNow(kAlreadyOpenScene);
        return;
    }
    SetUpDirectStart(scene, level);
    engine.LoadSceneNow(scene);
}
