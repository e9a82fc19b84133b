#include <string>

#include "scenes/counter_parts.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"

// The dialogs over the counter. Each lies on a dimmed screen that takes every tap that misses
// its buttons, so nothing on the counter below can be pressed while a dialog is up.
// - The target window, before play: the level number in a star, how many customers to serve,
//   the shop with its prices (a tap shows the price bubble, a tap on the bubble buys), and a
//   big Play button.
// - The pause dialog: go on, start again, back to the levels.
// - The win dialog: the coins earned and the coins owned; back, again, next level.
// - The level-failed dialog: again, back (no step of the game shows it).

namespace {
using namespace counter_order;
using pieces::Picture;
using pieces::Text;

constexpr int kPanel = kDialog + 1;
constexpr int kContent = kDialog + 3;
constexpr float kBigButton = 1.5f;
constexpr platform::Color kEarnedInk{40, 130, 40, 255};
// The target window's shop: the buttons, their prices under them, and the confirming bubble
// over the price, clear of the buttons above and the Play button below.
constexpr float kShopRowY = -0.35f;
constexpr float kShopButton = 1.2f;
constexpr float kPriceY = -1.45f;
constexpr float kBubbleY = -1.62f;

// The root stands at the origin, so positions inside a dialog count from the middle of its panel.
// It is returned switched on; a builder that wants it hidden does that last.
platform::GameObject& Dialog(CounterParts& parts, const std::string& name, platform::Vec2 size) {
    platform::GameObject& dialog = pieces::Place(*parts.scene, parts.root, name, {0, 0});
    pieces::TapBlocker(*parts.scene, dialog, kDialog);
    Picture(*parts.scene, &dialog, name + "Panel", "counter/panel", {0, 0}, size, kPanel);
    return dialog;
}

platform::GameObject& DialogButton(CounterParts& parts, platform::GameObject& dialog,
                                   const std::string& name, const std::string& message,
                                   const std::string& face, const std::string& icon,
                                   platform::Vec2 at, float size = kBigButton) {
    return RoundButton(
        *parts.scene,
        {.name = name,
         .parent = &dialog,
         .target = parts.till,
         .message = message,
         .at = at,
         .look = {.disc = face, .icon = icon, .size = size, .sortingOrder = kContent}});
}

// One column of the shop in the target window: the buy button, the number owned, the price in
// coins, and over the price the bubble a second tap confirms.
void ShopColumn(CounterParts& parts, platform::GameObject& dialog, const std::string& name,
                ShopOffer::Item item, const std::string& icon, float x,
                const std::string& countName, platform::GameObject*& count) {
    platform::Scene& s = *parts.scene;
    platform::GameObject& button = DialogButton(parts, dialog, name, "", "counter/button_round",
                                                icon, {x, kShopRowY}, kShopButton);
    // The till writes this count only when something is bought here.
    count = &pieces::FitIn(Text(s, &dialog, countName, "", {x + 1.0f, kShopRowY}, 0.55f, kContent),
                           0.8f);
    ShopOffer& offer = AskBeforeBuying(parts, button, item, {x, kBubbleY}, kContent + 4);
    Picture(s, &dialog, name + "PriceCoin", "counter/icon_coin", {x - 0.35f, kPriceY},
            {0.45f, 0.45f}, kContent);
    offer.priceLabels.push_back(
        Text(s, &dialog, name + "Price", "", {x + 0.3f, kPriceY}, 0.35f, kContent)
            .GetRef<platform::TextLabel>());
}

void BuildTargetWindow(CounterParts& parts) {
    platform::Scene& s = *parts.scene;
    platform::GameObject& dialog = Dialog(parts, "TargetWindowDialog", {9.6f, 7.4f});
    Picture(s, &dialog, "LevelStar", "counter/star_full", {0, 2.65f}, {1.9f, 1.9f}, kContent);
    parts.LevelNoText = &pieces::FitIn(
        Text(s, &dialog, "LevelNoText", "1", {0, 2.55f}, 0.65f, kContent + 1), 1.2f);  // the star

    Picture(s, &dialog, "CustomersIcon", "customers/customer_3_b", {-1.0f, 1.05f}, {0.8f, 1.6f},
            kContent);
    Text(s, &dialog, "CustomersTimes", "x", {-0.2f, 1.0f}, 0.5f, kContent);
    parts.CustomersTargetText = &pieces::FitIn(
        Text(s, &dialog, "CustomersTargetText", "1", {0.6f, 1.05f}, 0.9f, kContent), 1.4f);

    ShopColumn(parts, dialog, "BagBtnTargetWindow", ShopOffer::Item::Bag, "counter/icon_bag", -3.0f,
               "BagsCounterTargetWindowText", parts.BagsCounterTargetWindowText);
    ShopColumn(parts, dialog, "RebotBtnTargetWindow", ShopOffer::Item::Robot, "counter/icon_robot",
               -0.3f, "RebotCounterTargetWindowText", parts.RebotCounterTargetWindowText);
    ShopColumn(parts, dialog, "LolipopBtnTargetWindow", ShopOffer::Item::Lollipop,
               "counter/icon_lollipop", 2.4f, "LolipopCounterTargetWindowText",
               parts.LolipopCounterTargetWindowText);

    parts.PlayBtn = &DialogButton(parts, dialog, "PlayBtn", "PlayTarrgetWindow",
                                  "counter/button_round", "counter/icon_play", {0, -3.0f}, 1.4f);
    parts.TargetWindowDialog = &dialog;
}

// Only the root is kept in parts, because the three buttons never change and need no reference
// after this.
void BuildPauseDialog(CounterParts& parts) {
    platform::GameObject& dialog = Dialog(parts, "PauseMenuDialog", {7.4f, 4.4f});
    Picture(*parts.scene, &dialog, "PauseIcon", "counter/icon_pause", {0, 1.1f}, {1.0f, 1.0f},
            kContent);
    DialogButton(parts, dialog, "ResumeButton", "PlayGameButton", "counter/button_round",
                 "counter/icon_play", {2.2f, -0.6f});
    DialogButton(parts, dialog, "ReplayButton", "ReplayGameButton", "counter/button_round_blue",
                 "counter/icon_replay", {0, -0.6f});
    DialogButton(parts, dialog, "MenuButton", "BackToMenu", "counter/button_round_red",
                 "counter/icon_home", {-2.2f, -0.6f});
    dialog.SetActive(false);
    parts.PauseMenuDialog = &dialog;
}

void BuildWinDialog(CounterParts& parts) {
    platform::Scene& s = *parts.scene;
    platform::GameObject& dialog = Dialog(parts, "WinDialog", {8.4f, 6.4f});
    Picture(s, &dialog, "WinCustomer", "customers/customer_1_b", {-2.9f, 1.0f}, {1.3f, 2.6f},
            kContent);
    Text(s, &dialog, "EarnedPlus", "+", {-1.05f, 1.5f}, 0.8f, kContent, kEarnedInk);
    // Centred at 0.1 with a width of 2, the sum can reach from -0.9 to 1.1, and the coin starts at
    // 1.15. Moving the coin or the sum means working out this limit again.
    parts.EarnedCoinsText = &pieces::FitIn(
        Text(s, &dialog, "EarnedCoinsText", "0", {0.1f, 1.5f}, 0.9f, kContent, kEarnedInk),
        2.0f);  // between the "+" and the coin
    Picture(s, &dialog, "EarnedCoin", "counter/icon_coin", {1.6f, 1.5f}, {0.9f, 0.9f}, kContent);
    Picture(s, &dialog, "TotalCoin", "counter/icon_coin", {-0.7f, 0.1f}, {0.7f, 0.7f}, kContent);
    parts.TotalCoinsText =
        &pieces::FitIn(Text(s, &dialog, "TotalCoinsText", "0", {0.5f, 0.1f}, 0.6f, kContent), 1.6f);

    // These are the addresses of the fields, so the loop below fills Star1 to Star3 in parts and
    // not just local copies.
    platform::GameObject** stars[] = {&parts.Star1, &parts.Star2, &parts.Star3};
    for (int i = 0; i < 3; ++i) {
        // i - 1 runs through -1, 0 and 1, which gives x = 0.75, 1.8 and 2.85. Stars 0.95 wide then
        // have a gap of 0.1 between them.
        const platform::Vec2 at{1.8f + 1.05f * (i - 1), 2.55f};
        const std::string n = std::to_string(i + 1);
        Picture(s, &dialog, "StarSlot" + n, "counter/star_empty", at, {0.95f, 0.95f}, kContent);
        // The full star lies exactly over its empty slot, one order higher, and starts hidden.
        // Showing it covers the slot, so the slot itself never has to be switched.
        platform::GameObject& star =
            Picture(s, &dialog, "Star" + n, "counter/star_full", at, {0.95f, 0.95f}, kContent + 1);
        star.SetActive(false);
        *stars[i] = &star;
    }

    DialogButton(parts, dialog, "WinBackButton", "BackToSelection", "counter/button_round_red",
                 "counter/icon_home", {-2.3f, -1.8f});
    DialogButton(parts, dialog, "WinReplayButton", "ReplayGameButton", "counter/button_round_blue",
                 "counter/icon_replay", {0, -1.8f});
    // This button is kept in parts because the till gets a reference to it; the other two only
    // send their messages.
    parts.NextSceneButton =
        &DialogButton(parts, dialog, "NextSceneButton", "NextLevelLoad", "counter/button_round",
                      "counter/icon_next", {2.3f, -1.8f}, 1.8f);
    dialog.SetActive(false);
    parts.WinDialog = &dialog;
}

// Built and wired like the others, so the till's reference to it is filled.
void BuildLevelFailedDialog(CounterParts& parts) {
    platform::GameObject& dialog = Dialog(parts, "LevelFailedDailog", {7.4f, 4.4f});
    DialogButton(parts, dialog, "FailedReplayButton", "ReplayGameButton",
                 "counter/button_round_blue", "counter/icon_replay", {1.2f, -0.3f});
    DialogButton(parts, dialog, "FailedMenuButton", "BackToMenu", "counter/button_round_red",
                 "counter/icon_home", {-1.2f, -0.3f});
    dialog.SetActive(false);
    parts.LevelFailedDailog = &dialog;
}
}  // namespace

// Each builder writes only its own fields and reads none of another's. All four must have run
// before the wiring, which copies these pointers into the scripts.
void BuildDialogs(CounterParts& parts) {
    BuildTargetWindow(parts);
    BuildPauseDialog(parts);
    BuildWinDialog(parts);
    BuildLevelFailedDialog(parts);
}
