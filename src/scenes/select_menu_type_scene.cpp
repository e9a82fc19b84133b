/*
 * Builds the scene where a category and then a level is chosen, together with the loading screen
 * that follows. Every object is made first and noted in one Built record; only then do the Fill
 * functions turn its pointers into refs for the scripts that run the scene. Card, level and back
 * buttons send their messages to the one object that holds SelectionScene. Level buttons, cards
 * and locks start in the locked state, and the choice, the lists and the loading screen start
 * hidden, so the scripts have to open and show what applies. Lists keep category and level order
 * throughout, because the scripts receive them by position.
 */
#include "scenes/select_menu_type_scene.hpp"

#include <array>
#include <string>
#include <vector>

#include "language/current_language.hpp"
#include "menus/hold_to_press_button.hpp"
#include "menus/level_data.hpp"
#include "menus/level_selection.hpp"
#include "menus/loading_bar.hpp"
#include "menus/lock_levels.hpp"
#include "menus/main_lock.hpp"
#include "menus/selection_scene.hpp"
#include "menus/show_inter_ad.hpp"
#include "menus/slider_fill.hpp"
#include "menus/stars_work.hpp"
#include "parents/game_settings.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_button.hpp"
#include "platform/canvas_slider.hpp"
#include "platform/engine.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "scenes/clear_progress_dialog_builder.hpp"
#include "scenes/grown_up_gate_dialog.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"
#include "voice/idle_prompt.hpp"

using platform::GameObject;
using platform::ObjectRef;
using platform::Scene;
using platform::Vec2;

namespace {

// Sizes the arrays and loops, but FillLevelSelection, FillStarsWork, FillLockLevels and
// FillSelectionScene also name the three lists one by one, so another category needs changes there
// as well.
constexpr int kCategories = 3;
// LevelButtonPlace has room for ten. An eleventh level, index 10, would get column 0 and the lower
// row's height, right on top of level 6.
constexpr int kLevels = 10;
constexpr float kViewWidth = pieces::kViewSize.x;
constexpr float kViewHeight = pieces::kViewSize.y;
constexpr float kLevelButtonSize = 1.85f;
constexpr float kStarSize = 0.5f;

// Set as the tag of each level button. The lists all send the same messages, "Level1" to
// "Level10", so on the button itself the tag is what tells the categories apart.
const std::array<const char*, kCategories> kCategoryTags = {"Level1", "Level2", "Level3"};
// The categories' names in the language tables.
const std::array<const char*, kCategories> kCategoryNames = {"category_1", "category_2",
                                                             "category_3"};
// Sent by the category cards, in the order of the cards.
const std::array<const char*, kCategories> kCategoryButtonMessages = {
    "Button1Pressed", "Button2Pressed", "Button3Pressed"};
const platform::Color kBrown{92, 52, 24, 255};
// Locked things are drawn over in grey: opaque on a level button, so its number is hidden
// under the lock, and see-through on a category card, whose picture still tells what it is.
const platform::Color kLockedButton{175, 172, 182, 255};
const platform::Color kLockVeil{60, 60, 70, 150};

// The four star badges of one level slot: empty, one, two and three stars.
struct Badges {
    GameObject* none = nullptr;
    GameObject* one = nullptr;
    GameObject* two = nullptr;
    GameObject* three = nullptr;
};

// One level's button with the parts that scripts switch on it. The pointers own nothing and serve
// only while the scene is built; the scripts get refs instead.
struct LevelSlot {
    GameObject* button = nullptr;
    GameObject* lock = nullptr;
    Badges badges;
};

using LevelList = std::array<LevelSlot, kLevels>;

// What the builder hands to the scripts once every object exists.
struct Built {
    // Each pointer starts null and is set by the builder that makes its object. The Fill functions
    // follow them without a check, so all must be set before the first of those runs.
    GameObject* bg = nullptr;
    GameObject* nextBg = nullptr;
    GameObject* helicopter = nullptr;
    GameObject* selectCategoriesCanvus = nullptr;
    GameObject* selectCategories = nullptr;
    GameObject* freamAll = nullptr;
    std::array<GameObject*, kCategories> levelLists{};
    std::array<LevelList, kCategories> levels{};
    std::array<GameObject*, kCategories> buttons{};
    std::array<GameObject*, kCategories> unbuttons{};
    GameObject* loadingCanvus = nullptr;
    GameObject* loadingBar = nullptr;
    GameObject* adsWork = nullptr;
};

// Joins a name and a number, "star" and 1 to "star1". Names count from 1 while the arrays count
// from 0, which is why callers add 1 to an index.
std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

// Two rows of five, level 1 at the top left.
Vec2 LevelButtonPlace(int index) {
    // Index 7, which is level 8, gives row 1 and column 2, so x = -5.6 + 2 * 2.8 = 0 and y = -2.5.
    const int row = index / 5, column = index % 5;
    return {-5.6f + 2.8f * static_cast<float>(column), row == 0 ? 1.0f : -2.5f};
}

// Builds a row of three stars of which the first fullStars are full: 2 gives full, full, empty. It
// hangs 1.3 below the button's centre, clear of the button's lower edge at about -0.93.
GameObject& BuildBadge(GameObject& button, const std::string& name, int fullStars, bool shown) {
    GameObject& badge = button.AddChild(name);
    badge.SetLocalPosition({0, -1.3f, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject& star = badge.AddChild(Numbered("star", i + 1));
        // The middle star sits a little higher, like a crown.
        star.SetLocalPosition({(static_cast<float>(i) - 1) * 0.52f, i == 1 ? 0.08f : 0, 0});
        star.Add<platform::Sprite>(i < fullStars ? "counter/star_full" : "counter/star_empty",
                                   Vec2{kStarSize, kStarSize}, 21);
    }
    // The four badges of a level lie in the same place, so just one may be shown at a time; the
    // one with no stars is shown first.
    badge.SetActive(shown);
    return badge;
}

// A level button: a sprite button with its category tag and a 3D box for the ray cast,
// its number, its lock and its star badges.
LevelSlot BuildLevelButton(GameObject& list, GameObject& selection, int category, int level) {
    GameObject& button = list.AddChild(Numbered("levelButtons", level));
    // Levels count from 1 and places from 0.
    const Vec2 place = LevelButtonPlace(level - 1);
    button.SetLocalPosition({place.x, place.y, 0});
    button.tag = kCategoryTags[category];
    button.Add<platform::Sprite>("menu/level_button", Vec2{kLevelButtonSize, kLevelButtonSize}, 20);
    button.Add<platform::BoxCollider3D>(platform::Vec3{kLevelButtonSize, kLevelButtonSize, 0.2f});
    // Locked until the level locks open it, so nothing is pressable before the scripts ran.
    button.Add<platform::SpriteButton>(selection.ref(), Numbered("Level", level)).SetEnabled(false);
    // Pulses on the level to play next.
    button.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse, false);

    GameObject& number = button.AddChild(Numbered("number", level));
    number.Add<platform::TextLabel>(std::to_string(level), 0.8f, 21).color = kBrown;

    LevelSlot slot;
    slot.button = &button;
    // Scripts later receive these badges in lists sorted by stars, so each field must hold the
    // badge with that many full stars.
    slot.badges.none = &BuildBadge(button, Numbered("nostars", level), 0, true);
    slot.badges.one = &BuildBadge(button, Numbered("onestarlev", level), 1, false);
    slot.badges.two = &BuildBadge(button, Numbered("twostarlev", level), 2, false);
    slot.badges.three = &BuildBadge(button, Numbered("threestarlev", level), 3, false);

    // As large as the button and at order 22, over the number at 21, with the padlock on top at
    // 23. It is left active, which matches the disabled button underneath; opening a level means
    // changing both.
    GameObject& lock = button.AddChild(Numbered("lockSprites", level));
    lock.Add<platform::Sprite>("menu/level_button", Vec2{kLevelButtonSize, kLevelButtonSize}, 22)
        .tint = kLockedButton;
    GameObject& padlock = lock.AddChild("padlock");
    padlock.SetLocalPosition({0, 0.02f, 0});
    padlock.Add<platform::Sprite>("counter/lock", Vec2{1.15f, 1.15f}, 23);
    slot.lock = &lock;
    return slot;
}

// For buttons inside a parent that is itself shown and hidden: the place is local to that parent,
// unlike the scene places that the pieces helpers take.
GameObject& AddCanvasRoundButton(GameObject& parent, const char* name, Vec2 place,
                                 GameObject& selection, const char* message,
                                 const RoundButtonLook& look) {
    GameObject& button = parent.AddChild(name);
    button.SetLocalPosition({place.x, place.y, 0});
    return MakeCanvasRoundButton(button, selection, message, look);
}

// The text is one order above the plate, so callers have to leave sortingOrder + 1 free for it.
void BuildTitlePlate(GameObject& parent, const std::string& text, int sortingOrder) {
    GameObject& plate = parent.AddChild("titlePlate");
    plate.SetLocalPosition({0, 3.9f, 0});
    plate.Add<platform::Sprite>("menu/logo_plate", Vec2{7.2f, 1.6f}, sortingOrder);
    GameObject& title = plate.AddChild("title");
    title.Add<platform::TextLabel>(text, 0.5f, sortingOrder + 1).color = kBrown;
    pieces::FitIn(title, 5.6f);  // between the plate's rivets
}

GameObject& BuildLevelList(GameObject& freamAll, GameObject& selection, int category,
                           LevelList& slots) {
    // The category index runs from 0, so list 0 is named "LevelSelectionScene1". Everything of the
    // category hangs under this object, and hiding it hides the title, the back button and all ten
    // levels together.
    GameObject& list = freamAll.AddChild(Numbered("LevelSelectionScene", category + 1));
    BuildTitlePlate(list, language::Text(kCategoryNames[category]), 15);
    GameObject& picture = list.AddChild("categoryPicture");
    picture.SetLocalPosition({-5.4f, 3.7f, 0});
    picture.Add<platform::Sprite>(Numbered("menu/category_", category + 1), Vec2{2.0f, 1.5f}, 15);
    AddCanvasRoundButton(list, "BackToCategories", {-7.6f, 3.7f}, selection, "BackToCategories",
                         {.disc = "counter/button_round_blue",
                          .icon = "counter/icon_back",
                          .size = 1.4f,
                          .sortingOrder = 20});
    // Fills the caller's slots, level 1 into slot 0; the lists handed to the scripts later follow
    // this order.
    for (int level = 1; level <= kLevels; ++level)
        slots[level - 1] = BuildLevelButton(list, selection, category, level);
    return list;
}

// The lock over a category card that is not open yet: the card dimmed, a big padlock on it.
GameObject& BuildCategoryLock(GameObject& card, int category, Vec2 size) {
    GameObject& lock = card.AddChild(Numbered("unbuttons", category + 1));
    // The card's own picture drawn once more in see-through grey, at order 13 so that it also
    // covers the number badge at 11 and 12.
    lock.Add<platform::Sprite>(Numbered("menu/category_", category + 1), size, 13).tint = kLockVeil;
    GameObject& padlock = lock.AddChild("padlock");
    padlock.Add<platform::Sprite>("counter/lock", Vec2{1.8f, 1.8f}, 14);
    return lock;
}

// Makes one card and notes both it and its lock in built under the category's index, so the two
// arrays always speak of the same card.
GameObject& BuildCategoryCard(GameObject& choice, GameObject& selection, int category,
                              Built& built) {
    const Vec2 size{4.9f, 3.7f};
    GameObject& card = choice.AddChild(Numbered("buttons", category + 1));
    // The centres lie at -5.7, 0 and 5.7. With cards 4.9 wide that leaves a gap of 0.8 between
    // neighbours.
    card.SetLocalPosition({-5.7f + 5.7f * static_cast<float>(category), -0.2f, 0});
    card.Add<platform::Sprite>(Numbered("menu/category_", category + 1), size, 10);
    card.Add<platform::BoxCollider2D>(size);
    card.Add<platform::CanvasButton>(selection.ref(), kCategoryButtonMessages[category])
        .SetEnabled(false);  // until the category locks open it

    GameObject& badge = card.AddChild("numberBadge");
    badge.SetLocalPosition({-2.05f, 1.45f, 0});
    badge.Add<platform::Sprite>("menu/level_button", Vec2{1.3f, 1.3f}, 11);
    GameObject& number = badge.AddChild("number");
    number.Add<platform::TextLabel>(std::to_string(category + 1), 0.7f, 12).color = kBrown;

    GameObject& caption = card.AddChild("caption");
    // The caption is 1.0 high, so its top edge at -2.0 stays just under the card's lower edge at
    // -1.85.
    caption.SetLocalPosition({0, -2.5f, 0});
    caption.Add<platform::Sprite>("menu/logo_plate", Vec2{4.6f, 1.0f}, 10);
    GameObject& name = caption.AddChild("name");
    name.Add<platform::TextLabel>(language::Text(kCategoryNames[category]), 0.32f, 11).color =
        kBrown;
    pieces::FitIn(name, 3.9f);

    built.buttons[category] = &card;
    built.unbuttons[category] = &BuildCategoryLock(card, category, size);
    return card;
}

// Wiping the progress takes a three-second hold on a button in the corner, so a child tapping
// around does not do it by accident (a fingertip wide, 11.7 mm, and 6 mm in from both edges); a red
// disc fills the button while it is held. Then the grown-up gate, then a last question that names
// the child.
constexpr float kResetButtonSize = 1.0f;
constexpr Vec2 kResetButtonPlace{7.8f, -3.95f};

// Puts together the button, its red fill, the gate and the last question. The button and both
// dialogs must exist before PutBehindGate can join them.
void BuildResetButton(Scene& s, GameObject& choice, GameObject& selection) {
    GameObject& reset = choice.AddChild("resetdata");
    reset.SetLocalPosition({kResetButtonPlace.x, kResetButtonPlace.y, 0});
    // Gives only the look and the box for taps, with no canvas button, so a short tap sends no
    // message; HoldToPressButton below adds the action.
    DressAsRoundButton(reset, {.disc = "counter/button_round_blue",
                               .icon = "counter/icon_replay",
                               .size = kResetButtonSize,
                               .sortingOrder = 20});
    GameObject& fill = reset.AddChild("resetFill");
    // Drawn one order below the button's icon at 21, so the icon stays in sight while the red
    // covers the blue disc.
    fill.Add<platform::Sprite>("counter/button_round_red", Vec2{kResetButtonSize, kResetButtonSize},
                               20);
    GameObject& gate = BuildGrownUpGate(s);
    GameObject& confirm = BuildClearProgressDialog(s, selection, "resetdata");
    PutBehindGate(reset, gate, confirm, "AskToClear");
    auto& hold = reset.Add<HoldToPressButton>();
    // The finished hold reports to the button itself and not to the last question, so the gate
    // that was put on the button comes in between.
    hold.target = reset.ref();
    hold.message = "AskGrownUp";
    hold.holdSeconds = 3;
    hold.fill = fill.ref();

    GameObject& hint = choice.AddChild("resetHint");
    // The text is right-aligned, so this place is its right end: 7.8 - 0.5 - 0.15 = 7.15, just
    // left of the button. A full width of 6 reaches back to 1.15, so the words grow away from the
    // button.
    hint.SetLocalPosition(
        {kResetButtonPlace.x - kResetButtonSize * 0.5f - 0.15f, kResetButtonPlace.y, 0});
    auto& label = hint.Add<platform::TextLabel>(language::Text("hold_to_clear"), 0.22f, 20);
    pieces::FitIn(hint, 6.0f);
    label.align = platform::TextAlign::Right;
    label.bold = false;
    label.color = {70, 70, 70, 255};
}

void BuildCategoryChoice(Scene& s, GameObject& selection, Built& built) {
    GameObject& canvus = s.Create("SelectCategoriesCanvus");
    // The content hangs one level below the canvus object, so the scripts can hide
    // SelectCategories and leave its parent active.
    GameObject& choice = canvus.AddChild("SelectCategories");
    BuildTitlePlate(choice, language::Text("pick_a_game"), 5);
    for (int category = 0; category < kCategories; ++category)
        BuildCategoryCard(choice, selection, category, built);
    AddCanvasRoundButton(choice, "BackToMain", {-7.6f, 3.7f}, selection, "BackToMain",
                         {.disc = "counter/button_round_blue",
                          .icon = "counter/icon_home",
                          .size = 1.4f,
                          .sortingOrder = 20});
    // Built under choice, so the reset button and its hint appear and vanish with the category
    // cards.
    BuildResetButton(s, choice, selection);
    built.selectCategoriesCanvus = &canvus;
    built.selectCategories = &choice;
}

// The helicopter marker; its picture hovers just above the badge it marks, clear of the
// badge's number and of the stars of the row above.
void BuildHelicopter(Scene& s, Built& built) {
    // Only this outer object is meant to be placed on a badge. The picture is a child with a fixed
    // offset, and it is the child that bobs, so the bobbing does not disturb the position given to
    // the marker.
    GameObject& helicopter = s.Create("Helicopter");
    helicopter.SetPosition({6.7f, 2.9f, 0});
    GameObject& body = helicopter.AddChild("HelicopterBody");
    body.SetLocalPosition({0.2f, 1.35f, 0});
    body.Add<platform::Sprite>("menu/helicopter", Vec2{1.6f, 1.07f}, 30);
    body.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed = 0.7f;
    built.helicopter = &helicopter;
}

// The loading screen covers everything and takes every tap while the bar fills. The two ad
// scripts sit two levels below it, so their EndAnim hides the whole screen.
void BuildLoadingScreen(Scene& s, Built& built) {
    GameObject& canvus = s.Create("LoadingCanvus");
    GameObject& backdrop = canvus.AddChild("LoadingBackdrop");
    // Order 60 lies above everything the selection itself draws, where the helicopter marker is
    // highest at 30; the loading screen's own pieces use 61 and 62.
    backdrop.Add<platform::Sprite>("menu/loading_background", Vec2{kViewWidth, kViewHeight}, 60);
    backdrop.Add<platform::BoxCollider2D>(Vec2{kViewWidth, kViewHeight});

    GameObject& panel = canvus.AddChild("LoadingPanel");
    GameObject& title = panel.AddChild("LoadingTitle");
    title.SetLocalPosition({0, 3.4f, 0});
    title.Add<platform::Sprite>("menu/logo_plate", Vec2{8.4f, 1.9f}, 61);
    title.Add<ShowInterAd>();
    GameObject& text = title.AddChild("LoadingText");
    text.Add<platform::TextLabel>(language::Text("off_to_the_shop"), 0.48f, 62).color = kBrown;
    pieces::FitIn(text, 6.6f);

    // The helicopter carries the player to the shop while the bar fills.
    GameObject& ride = panel.AddChild("LoadingHelicopter");
    ride.SetLocalPosition({0, -0.1f, 0});
    ride.Add<platform::Sprite>("menu/helicopter", Vec2{5.4f, 3.6f}, 61);
    ride.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed = 1.2f;

    GameObject& bar = panel.AddChild("LoadingBar");
    bar.SetLocalPosition({0, -3.7f, 0});
    // One width for the bar, the fill's picture and SliderFill::fullWidth. If they differed, the
    // fill would not end where the bar does.
    constexpr float kBarWidth = 10.f;
    bar.Add<platform::Sprite>("menu/loading_bar_back", Vec2{kBarWidth, 1.0f}, 61);
    bar.Add<platform::CanvasSlider>(0.f, 1.f);
    bar.Add<LoadingBar>();
    // A child of the object with the slider, centred on the bar, and one order above the bar's
    // back.
    GameObject& fill = bar.AddChild("LoadingBarFill");
    fill.Add<platform::Sprite>("menu/loading_bar_fill", Vec2{kBarWidth, 1.0f}, 62);
    fill.Add<SliderFill>().fullWidth = kBarWidth;

    // Shown by the loading sequence only.
    canvus.SetActive(false);
    // Noted although the screen is hidden: the selection gets refs to both and needs them to show
    // the screen and run the bar.
    built.loadingCanvus = &canvus;
    built.loadingBar = &bar;
}

void BuildBackgrounds(Scene& s, Built& built) {
    s.Create("Main Camera").Add<platform::Camera>().orthographicSize = 5;
    GameObject& bg = s.Create("bg");
    bg.Add<platform::Sprite>("menu/selection_background", Vec2{kViewWidth, kViewHeight}, 0);
    // Fills the view at the same order as bg, so the two are not meant to be seen together.
    // ShowAsTheSelectionOpens hides bg, which leaves this one as the first picture.
    GameObject& nextBg = s.Create("NextBg");
    nextBg.Add<platform::Sprite>("menu/loading_background", Vec2{kViewWidth, kViewHeight}, 0);
    built.bg = &bg;
    built.nextBg = &nextBg;
}

// Keeps the order of the array, so index 0 remains category 1. Every pointer must be set, as each
// is followed without a check.
std::vector<ObjectRef> Refs(const std::array<GameObject*, kCategories>& objects) {
    std::vector<ObjectRef> refs;
    for (GameObject* o : objects) refs.push_back(o->ref());
    return refs;
}

// Turns one category's slots into the records that LevelSelection works with, level 1 first.
std::vector<LevelData> LevelRecords(const LevelList& slots) {
    std::vector<LevelData> records;
    for (const LevelSlot& slot : slots) {
        LevelData data;
        data.levelButtons = slot.button->GetRef<platform::SpriteButton>();
        // From no stars to three, so the index in starsList equals the number of stars:
        // starsList[2] is the badge with two.
        for (GameObject* badge :
             {slot.badges.none, slot.badges.one, slot.badges.two, slot.badges.three})
            data.starsList.push_back(badge->ref());
        data.lockSprites = slot.lock->ref();
        records.push_back(std::move(data));
    }
    return records;
}

// Each category has its own field here, so the index has to match the name: levels[0] goes into
// the list ending in One.
void FillLevelSelection(LevelSelection& levels, const Built& built) {
    levels.levelStarsUnlockOne = LevelRecords(built.levels[0]);
    levels.levelStarsUnlockTwo = LevelRecords(built.levels[1]);
    levels.levelStarsUnlockThree = LevelRecords(built.levels[2]);
}

// Badge slots of all three lists, category 1's first: slot 0 is level 1 of category 1.
void FillStarsWork(StarsWork& stars, const Built& built) {
    stars.StarLvl1 = built.levelLists[0]->ref();
    stars.StarLvl2 = built.levelLists[1]->ref();
    stars.StarLvl3 = built.levelLists[2]->ref();
    // The running slot is category index * 10 + level - 1. Level 3 of category 2 is slot 1 * 10 +
    // 2 = 12, and each of the four lists ends up with 30 entries.
    for (const LevelList& list : built.levels)
        for (const LevelSlot& slot : list) {
            stars.onestarlev1.push_back(slot.badges.one->ref());
            stars.twostarlev1.push_back(slot.badges.two->ref());
            stars.threestarlev1.push_back(slot.badges.three->ref());
            stars.nostars.push_back(slot.badges.none->ref());
        }
}

void FillLockLevels(LockLevels& locks, const Built& built) {
    // Pointers to the script's own lists, set out by category, let a single loop fill all six. The
    // entries in both arrays must stand in the same order.
    std::array<std::vector<ObjectRef>*, kCategories> buttons = {
        &locks.butforleve1, &locks.butforleve2, &locks.butforleve3};
    std::array<std::vector<ObjectRef>*, kCategories> lockSprites = {
        &locks.unbutforlevel1, &locks.unbutforlevel2, &locks.unbutforlevel3};
    for (int category = 0; category < kCategories; ++category)
        for (const LevelSlot& slot : built.levels[category]) {
            // Button and lock are added in the same step, so one index means the same level in
            // both lists.
            buttons[category]->push_back(slot.button->ref());
            lockSprites[category]->push_back(slot.lock->ref());
        }
    // Only the first category's badges go here, ten to a list; the full set of every category goes
    // to StarsWork.
    for (const LevelSlot& slot : built.levels[0]) {
        locks.onestarlev1.push_back(slot.badges.one->ref());
        locks.twostarlev1.push_back(slot.badges.two->ref());
        locks.threestarlev1.push_back(slot.badges.three->ref());
    }
}

// Hands SelectionScene its refs, some to whole objects and some to the script on an object. The
// latter need LevelSelection, LockLevels and StarsWork to have been added to their objects
// already.
void FillSelectionScene(SelectionScene& selection, const Built& built, GameObject& levels,
                        GameObject& lockobj, GameObject& lockobj2) {
    selection.AdsWork = built.adsWork->ref();
    // Easy to mix up with lockobj below: this object carries the StarsWork script, the other one
    // LockLevels.
    selection.lockobj2 = lockobj2.GetRef<StarsWork>();
    selection.NextBg = built.nextBg->ref();
    selection.bg = built.bg->ref();
    selection.lockobj = lockobj.GetRef<LockLevels>();
    // Cards and locks in category order, the same two lists that MainLock receives.
    selection.buttons = Refs(built.buttons);
    selection.unbuttons = Refs(built.unbuttons);
    selection.levelSelectionObject = levels.GetRef<LevelSelection>();
    selection.Helicopter = built.helicopter->ref();
    selection.SelectCategories = built.selectCategories->ref();
    selection.LevelSelectionScene1 = built.levelLists[0]->ref();
    selection.LevelSelectionScene2 = built.levelLists[1]->ref();
    selection.LevelSelectionScene3 = built.levelLists[2]->ref();
    selection.SelectCategoriesCanvus = built.selectCategoriesCanvus->ref();
    selection.FreamAll = built.freamAll->ref();
    selection.LoadingCanvus = built.loadingCanvus->ref();
    selection.LoadingBar = built.loadingBar->ref();
    // These ten are set from GameSettings each time the scene is built.
    selection.CustomerLevel1 = GameSettings::CustomerLevel1;
    selection.CustomerLevel2 = GameSettings::CustomerLevel2;
    selection.CustomerLevel3 = GameSettings::CustomerLevel3;
    selection.CustomerLevel4 = GameSettings::CustomerLevel4;
    selection.CustomerLevel5 = GameSettings::CustomerLevel5;
    selection.CustomerLevel6 = GameSettings::CustomerLevel6;
    selection.CustomerLevel7 = GameSettings::CustomerLevel7;
    selection.CustomerLevel8 = GameSettings::CustomerLevel8;
    selection.CustomerLevel9 = GameSettings::CustomerLevel9;
    selection.CustomerLevel10 = GameSettings::CustomerLevel10;
}

// The scene is drawn once before its scripts start; with the choice and the lists hidden until
// the selection opens the list it chooses, nothing flashes up or takes that first tap.
void ShowAsTheSelectionOpens(const Built& built) {
    // With bg hidden too, NextBg is the background of that first picture.
    built.bg->SetActive(false);
    built.selectCategories->SetActive(false);
    for (GameObject* list : built.levelLists) list->SetActive(false);
}

// Runs in three stages: script objects, then everything visible, then the refs. The order matters,
// since buttons need the selection's object as their target and the Fill functions need every
// object in built.
void BuildSelectMenuType(Scene& s) {
    Built built;
    BuildBackgrounds(s, built);
    // Created before any button. The script's fields are still empty at this point and are filled
    // by FillSelectionScene below.
    GameObject& selectionObject = s.Create("SelectionScene");
    auto& selection = selectionObject.Add<SelectionScene>();
    GameObject& levels = s.Create("levelSelectionObject");
    auto& levelSelection = levels.Add<LevelSelection>();
    GameObject& lockobj = s.Create("lockobj");
    auto& lockLevels = lockobj.Add<LockLevels>();
    GameObject& lockobj2 = s.Create("lockobj2");
    auto& stars = lockobj2.Add<StarsWork>();
    GameObject& mainLockObject = s.Create("MainLock");
    auto& mainLock = mainLockObject.Add<MainLock>();

    BuildCategoryChoice(s, selectionObject, built);
    GameObject& freamAll = s.Create("FreamAll");
    built.freamAll = &freamAll;
    // Each pass fills both the list's pointer and that category's ten slots in built.
    for (int category = 0; category < kCategories; ++category)
        built.levelLists[category] =
            &BuildLevelList(freamAll, selectionObject, category, built.levels[category]);
    BuildHelicopter(s, built);
    BuildLoadingScreen(s, built);
    // An empty object; it has to exist because FillSelectionScene takes a ref to it.
    built.adsWork = &s.Create("AdsWork");

    mainLock.buttons = Refs(built.buttons);
    mainLock.unbuttons = Refs(built.unbuttons);
    // From here on built is only read. A builder added later belongs above this point if its
    // objects are to reach the scripts.
    FillLevelSelection(levelSelection, built);
    FillStarsWork(stars, built);
    FillLockLevels(lockLevels, built);
    FillSelectionScene(selection, built, levels, lockobj, lockobj2);
    // Comes after the refs are handed out, so the scripts already hold what is hidden here and can
    // show it again.
    ShowAsTheSelectionOpens(built);

    // After a quiet spell the voice asks for a level or a game; the loading screen stays quiet.
    auto& prompts = selectionObject.Add<IdlePrompt>();
    prompts.steps.emplace_back(built.loadingCanvus->ref(), "");
    // The three lists share one prompt, since the request for a level is the same whichever
    // category is open.
    for (GameObject* list : built.levelLists) prompts.steps.emplace_back(list->ref(), "level");
    prompts.steps.emplace_back(built.selectCategories->ref(), "game");
}

}  // namespace

// Only ties the builder to its name. Built is local to the builder, so each build of the scene
// starts from empty pointers and keeps nothing from the last one.
void RegisterSelectMenuTypeScene(platform::Engine& engine) {
    engine.RegisterScene("SelectMenuType", BuildSelectMenuType);
}
