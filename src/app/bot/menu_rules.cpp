/*
 * Steers the bot from the title menu to a level by comparing the open screen with the progress in
 * the save record. On the selection scene it backs out of a level list that is not the highest
 * open category's, then opens that category, then taps its highest open level. Each tap changes
 * the screen, and the next decision starts afresh from what is shown, so no step is remembered
 * between rules. MenuRuleNames builds its names from the same constants and helpers.
 */
#include "app/bot/menu_rules.hpp"

#include <algorithm>
#include <string>

#include "core/game_save_data.hpp"
#include "menus/selection_scene.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"

// The menus' buttons are canvas buttons, pressed on release; the level buttons are sprite
// buttons. The bot reads the locks off the save record, as the screen shows them.

namespace {
using platform::GameObject;

constexpr int kCategories = 3;
constexpr int kLevels = 10;

// The names the rules look for; MenuRuleNames lists them.
namespace name {
constexpr const char* kPlay = "PlayBtn";                       // on "Menu"
constexpr const char* kLevelList = "LevelSelectionScene";      // followed by the category
constexpr const char* kBackToCategories = "BackToCategories";  // in each level list
constexpr const char* kCategoryChoice = "SelectCategories";
constexpr const char* kCategoryCard = "buttons";      // followed by the category
constexpr const char* kLevelButton = "levelButtons";  // followed by the level
}  // namespace name

bool OnScene(const char* name) {
    return platform::Engine::Current().sceneName() == name;
}

// The menu's counterpart of TillBot::ButtonTakesPresses, which looks for a SpriteButton and would
// turn these buttons down. Null counts as not pressable.
bool CanvasButtonTakesPresses(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    const auto* button = object->Get<platform::CanvasButton>();
    return button && button->enabled() && button->interactable;
}

bool TapCanvasButton(TillBot& bot, GameObject* button) {
    if (!CanvasButtonTakesPresses(button)) return false;
    bot.Tap(platform::TouchPointOf(*button));
    return true;
}

// Searches direct children only and returns the first active match. The level lists share child
// names such as the back button's, so a lookup has to start from the right list.
GameObject* ActiveChild(const GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (const auto& child : parent->children())
        if (child->activeSelf() && child->name == name) return child.get();
    return nullptr;
}

int HighestOpenCategory() {
    // The clamp keeps the result a category that exists: a saved 0 gives 1, and a saved 5 gives 3.
    return std::clamp(static_cast<int>(GameSaveData::Instance->LockMainButtons), 1, kCategories);
}

// Expects a category from 1 to 3; anything but 1 or 2 reads the third counter. The clamp holds the
// level within the ten buttons, so a saved 11 gives level 10.
int HighestOpenLevel(int category) {
    const GameSaveData& save = *GameSaveData::Instance;
    const int open = category == 1   ? save.unlockLevel1
                     : category == 2 ? save.unlockLevel2
                                     : save.unlockLevel3;
    return std::clamp(open, 1, kLevels);
}

std::string LevelListName(int category) {
    return name::kLevelList + std::to_string(category);
}

// Once a level is tapped the helicopter flies and the loading screen comes: the child waits.
bool ChoosingLevel() {
    // All three menu rules for this scene ask this first, so a level already chosen is not tapped
    // a second time.
    return OnScene("SelectMenuType") && SelectionScene::LevelNo == 0 && !SelectionScene::IsLoading;
}

bool TapPlay(TillBot& bot) {
    return OnScene("Menu") && TapCanvasButton(bot, bot.FindShown(name::kPlay));
}

// Another category's list is open: back to the category choice.
bool LeaveOtherLevelList(TillBot& bot) {
    if (!ChoosingLevel()) return false;
    for (int category = 1; category <= kCategories; ++category) {
        // The highest open category's own list is the one wanted, so it is left open for
        // TapHighestLevel.
        if (category == HighestOpenCategory()) continue;
        GameObject* list = bot.FindShown(LevelListName(category));
        // Returns for the first other list found, even if its back button cannot be pressed yet;
        // the bot then tries again on a later turn.
        if (list) return TapCanvasButton(bot, ActiveChild(list, name::kBackToCategories));
    }
    return false;
}

bool TapHighestCategory(TillBot& bot) {
    if (!ChoosingLevel()) return false;
    GameObject* choice = bot.FindShown(name::kCategoryChoice);
    // With categories 1 and 2 open the card is "buttons2".
    const std::string card = name::kCategoryCard + std::to_string(HighestOpenCategory());
    return choice && TapCanvasButton(bot, ActiveChild(choice, card));
}

bool TapHighestLevel(TillBot& bot) {
    if (!ChoosingLevel()) return false;
    const int category = HighestOpenCategory();
    GameObject* list = bot.FindShown(LevelListName(category));
    const std::string button = name::kLevelButton + std::to_string(HighestOpenLevel(category));
    // Level buttons are sprite buttons, hence the bot's own check here. When the list is not
    // shown, null passes through both calls and the result is false.
    return bot.TapIfItTakesPresses(ActiveChild(list, button));
}
}  // namespace

void AddMenuRules(TillBot& bot) {
    bot.AddRule({"tap play on the menu", TapPlay});
    bot.AddRule({"leave another category's levels", LeaveOtherLevelList});
    bot.AddRule({"tap the highest open category", TapHighestCategory});
    bot.AddRule({"tap the highest open level", TapHighestLevel});
}

// Lists 3 fixed names, 2 for each of 3 categories and 10 level buttons, 19 in all. Every category
// and level is included, not just those the current save would reach.
std::vector<LookedUpName> MenuRuleNames() {
    using Kind = LookedUpName::Kind;
    std::vector<LookedUpName> names{{Kind::Object, name::kPlay},
                                    {Kind::Object, name::kBackToCategories},
                                    {Kind::Object, name::kCategoryChoice}};
    for (int category = 1; category <= kCategories; ++category) {
        names.push_back({Kind::Object, LevelListName(category)});
        names.push_back({Kind::Object, name::kCategoryCard + std::to_string(category)});
    }
    for (int level = 1; level <= kLevels; ++level)
        names.push_back({Kind::Object, name::kLevelButton + std::to_string(level)});
    return names;
}
