#include "till/cashier_counter.hpp"

#include <algorithm>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/object_switches.hpp"
#include "core/progress_limits.hpp"
#include "platform/audio_source.hpp"
#include "platform/engine.hpp"

// The till's buttons, the frame tick, pause and the ways out of the scene. Set-up, the belt, the
// keypad and the shop live in the other cashier_counter_*.cpp files.

namespace {
constexpr const char* kSelectionScene = "SelectMenuType";
constexpr const char* kMusicObject = "SoundBG";
}  // namespace

void CashierCounter::Messages(platform::MessageTable& t) {
    t.On("PauseGameBtn", [this] { PauseGameBtn(); });
    t.On("PlayGameButton", [this] { PlayGameButton(); });
    t.On("BackToMenu", [this] { BackToMenu(); });
    t.On("BackToSelection", [this] { BackToSelection(); });
    t.On("NextLevelLoad", [this] { NextLevelLoad(); });
    t.On("ReplayGameButton", [this] { ReplayGameButton(); });
    t.On("SoundOnPress", [this] { SoundOnPress(); });
    t.On("SoundOffPress", [this] { SoundOffPress(); });
    t.On("PlayTarrgetWindow", [this] { PlayTarrgetWindow(); });

    t.On("KeyPress0", [this] { KeyPress0(); });
    t.On("KeyPress1", [this] { KeyPress1(); });
    t.On("KeyPress2", [this] { KeyPress2(); });
    t.On("KeyPress3", [this] { KeyPress3(); });
    t.On("KeyPress4", [this] { KeyPress4(); });
    t.On("KeyPress5", [this] { KeyPress5(); });
    t.On("KeyPress6", [this] { KeyPress6(); });
    t.On("KeyPress7", [this] { KeyPress7(); });
    t.On("KeyPress8", [this] { KeyPress8(); });
    t.On("KeyPress9", [this] { KeyPress9(); });
    t.On("KeyPressDot", [this] { KeyPressDot(); });
    t.On("KeyPressClear", [this] { KeyPressClear(); });
    t.OnSequence("KeyPressPlus", [this] {
        plusPressTaken_ = engine().pointer().presses();  // before the sequence first runs
        return KeyPressPlus();
    });
    t.On("KeyPressTotal", [this] { KeyPressTotal(); });
    t.On("ClickCustomer", [this] { ClickCustomer(); });

    t.OnSequence("BuyBag", [this] { return BuyBag(); });
    t.On("BuyRebot", [this] { BuyRebot(); });
    t.On("BuyLolipop", [this] { BuyLolipop(); });
    t.On("LoliPopClicked", [this] { LoliPopClicked(); });
}

void CashierCounter::Update() {
    if (engine().timeScale() != 0) return;
    RememberKeysForResume();
    DisableKeysWhilePaused();
}

std::array<const CashierCounter::ObjectRef*, 12> CashierCounter::PausableKeys() const {
    return {&key0, &key1, &key2, &key3, &key4,     &key5,
            &key6, &key7, &key8, &key9, &keyTotal, &keyplus};
}

// A paused game takes the keys away; resuming gives back every key that was pressable when
// the pause began, and any key that was switched on during the pause (a customer tapped while
// paused offers the total key) and then taken away by the frame tick. Without this the goods
// item waiting on the counter could never be keyed after a pause.
void CashierCounter::RememberKeysForResume() {
    for (const ObjectRef* key : PausableKeys()) {
        if (!switches::ButtonEnabled(*key)) continue;
        if (std::find(keysToGiveBack_.begin(), keysToGiveBack_.end(), *key) ==
            keysToGiveBack_.end())
            keysToGiveBack_.push_back(*key);
    }
}

void CashierCounter::DisableKeysWhilePaused() {
    for (const ObjectRef* key : PausableKeys()) switches::SetButtonEnabled(*key, false);
}

void CashierCounter::GiveBackKeysAfterPause() {
    for (const ObjectRef& key : keysToGiveBack_) switches::SetButtonEnabled(key, true);
    keysToGiveBack_.clear();
}

void CashierCounter::PauseGameBtn() {
    engine().SetTimeScale(0);
    switches::SetShown(PauseMenuDialog, true);
    RememberKeysForResume();
}

void CashierCounter::PlayGameButton() {
    engine().SetTimeScale(1);
    switches::SetShown(PauseMenuDialog, false);
    GiveBackKeysAfterPause();
}

void CashierCounter::BackToMenu() {
    engine().LoadScene(kSelectionScene);
    // The load happens at the end of the frame, so these still belong to the level being left.
    GameManager& game = GameManager::Instance();
    game.CountCustomers = 0;
    game.totalCustomer = 0;
}

void CashierCounter::BackToSelection() {
    GameSaveData::Instance->unlockLevel =
        progress::SaturatingAdd(GameSaveData::Instance->unlockLevel, 1);
    GameDataHelper::SaveProgess();
    engine().LoadScene(kSelectionScene);
}

void CashierCounter::NextLevelLoad() {
    GameSaveData::Instance->unlockLevel =
        progress::SaturatingAdd(GameSaveData::Instance->unlockLevel, 1);
    GameDataHelper::SaveProgess();
    engine().LoadScene(kSelectionScene);
}

void CashierCounter::ReplayGameButton() {
    const std::string& name = engine().sceneName();
    if (name == "CashierCounter" || name == "Category2") {
        GameManager::Instance().CountCustomers = 0;
        engine().LoadScene(name);
    } else if (name == "Category3") {
        engine().LoadScene(name);
    }
}

// Without the music object (the counter scene opened first) the switch only changes its face.
void CashierCounter::SoundOnPress() {
    switches::SetShown(SoundOn, false);
    switches::SetShown(SoundOff, true);
    if (platform::GameObject* music = Find(kMusicObject))
        if (auto* source = music->Get<platform::AudioSource>()) source->Stop();
}

void CashierCounter::SoundOffPress() {
    switches::SetShown(SoundOn, true);
    switches::SetShown(SoundOff, false);
    if (platform::GameObject* music = Find(kMusicObject))
        if (auto* source = music->Get<platform::AudioSource>()) source->Play();
}
