#include <string>

#include "platform/ui_panel.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/round_button.hpp"
#include "scenes/scene_pieces.hpp"
#include "till/served_customers.hpp"
#include "voice/voice_switch.hpp"

// Along the top of the screen: pause, sound and voice on the left, the panel that slides in
// while a customer is served and shows how many the level has and how many are served, the
// counter shop (bag, robot, lollipop, each with the number owned and its price in coins), the
// lollipop to hand out, and the coins on the right.

namespace {
using namespace counter_order;
using pieces::Picture;
using pieces::Text;

constexpr float kBarY = 3.95f;  // the buttons stay 6 mm below the top edge
constexpr float kButtonSize = 1.0f;
constexpr float kCountHeight = 0.5f;
constexpr float kNoticeSize = 0.6f;
// Under each buy button: its price in coins, and lower the bubble that confirms a purchase.
constexpr float kPriceBelow = 0.68f;
constexpr float kPriceCoinSize = 0.3f;
constexpr float kPriceCoinLeft = 0.28f;
constexpr float kPriceNumberRight = 0.18f;
constexpr float kPriceHeight = 0.28f;
constexpr float kBubbleBelow = 1.55f;
constexpr float kBubbleScale = 1.25f;
// The panel rests at this x, right of the voice switch, and waits 615 canvas pixels further
// left; at 90 canvas pixels to the unit that is 6.8 units, off screen.
constexpr float kTimerPanelX = -3.55f;
constexpr float kTimerPanelAway = -615;
constexpr float kCanvasPixelsPerUnit = 90;
constexpr int kMostCustomersShown = 10;
constexpr float kDotSize = 0.34f;

void BuildPauseAndSound(CounterParts& parts) {
    platform::GameObject& till = *parts.till;
    parts.PauseButton = &RoundButton(*parts.scene, {.name = "PauseButton",
                                                    .parent = parts.root,
                                                    .target = &till,
                                                    .message = "PauseGameBtn",
                                                    .at = {-7.8f, kBarY},
                                                    .look = {.disc = "counter/button_round_blue",
                                                             .icon = "counter/icon_pause",
                                                             .size = kButtonSize,
                                                             .sortingOrder = kTopBar}});
    parts.PauseButton->SetActive(false);
    parts.SoundOn = &RoundButton(*parts.scene, {.name = "SoundOn",
                                                .parent = parts.root,
                                                .target = &till,
                                                .message = "SoundOnPress",
                                                .at = {-6.55f, kBarY},
                                                .look = {.disc = "counter/button_round_blue",
                                                         .icon = "counter/icon_sound_on",
                                                         .size = kButtonSize,
                                                         .sortingOrder = kTopBar}});
    parts.SoundOff = &RoundButton(*parts.scene, {.name = "SoundOff",
                                                 .parent = parts.root,
                                                 .target = &till,
                                                 .message = "SoundOffPress",
                                                 .at = {-6.55f, kBarY},
                                                 .look = {.disc = "counter/button_round_blue",
                                                          .icon = "counter/icon_sound_off",
                                                          .size = kButtonSize,
                                                          .sortingOrder = kTopBar}});
    parts.SoundOff->SetActive(false);

    // The voice switch beside the sound switch; its own script shows the button that fits.
    platform::GameObject& voice = pieces::Place(*parts.scene, parts.root, "VoiceSwitch", {0, 0});
    auto& voiceSwitch = voice.Add<VoiceSwitch>();
    platform::GameObject& voiceOn =
        RoundButton(*parts.scene, {.name = "VoiceOn",
                                   .parent = parts.root,
                                   .target = &voice,
                                   .message = "VoiceOnPress",
                                   .at = {-5.3f, kBarY},
                                   .look = {.disc = "counter/button_round_blue",
                                            .icon = "counter/icon_voice_on",
                                            .size = kButtonSize,
                                            .sortingOrder = kTopBar}});
    platform::GameObject& voiceOff =
        RoundButton(*parts.scene, {.name = "VoiceOff",
                                   .parent = parts.root,
                                   .target = &voice,
                                   .message = "VoiceOffPress",
                                   .at = {-5.3f, kBarY},
                                   .look = {.disc = "counter/button_round_blue",
                                            .icon = "counter/icon_voice_off",
                                            .size = kButtonSize,
                                            .sortingOrder = kTopBar}});
    voiceSwitch.voiceOn = voiceOn.ref();
    voiceSwitch.voiceOff = voiceOff.ref();
}

// The panel that slides in while a customer is served (the scripts' "TimmerMover") counts
// no time: it shows a customer and a dot for each customer of the level, ticked when served.
void BuildServedPanel(CounterParts& parts) {
    // It slides in from the left behind the pause, sound and voice buttons.
    platform::GameObject& panel =
        Picture(*parts.scene, parts.root, "TimmerMover", "counter/customers_panel",
                {kTimerPanelX, kBarY}, {2.4f, 0.8f}, kTopBar - 1);
    auto& served = panel.Add<ServedCustomers>();
    for (int i = 0; i < kMostCustomersShown; ++i)
        served.dots.push_back(Picture(*parts.scene, &panel, "ServedDot" + std::to_string(i + 1),
                                      "counter/dot_waiting", {kTimerPanelX, kBarY},
                                      {kDotSize, kDotSize}, kTopBar)
                                  .ref());
    auto& ui = panel.Add<platform::UiPanel>();
    ui.baseX = kTimerPanelX;
    ui.pixelsPerUnit = kCanvasPixelsPerUnit;
    ui.SetAnchoredX(kTimerPanelAway);
    parts.TimmerMover = &panel;
}

// One item of the shop: its buy button, the number owned beside it, the price in coins under
// it, and the bubble a second tap confirms under that.
platform::GameObject& ShopItem(CounterParts& parts, const std::string& name, ShopOffer::Item item,
                               const std::string& icon, float x, const std::string& countName,
                               platform::GameObject*& count) {
    platform::GameObject& button =
        RoundButton(*parts.scene, {.name = name,
                                   .parent = parts.root,
                                   .target = parts.till,
                                   .message = "",
                                   .at = {x, kBarY},
                                   .look = {.disc = "counter/button_round",
                                            .icon = icon,
                                            .size = kButtonSize,
                                            .sortingOrder = kTopBar}});
    count = &pieces::FitIn(
        Text(*parts.scene, parts.root, countName, "0", {x + 0.85f, kBarY}, kCountHeight, kTopBar),
        0.8f);  // between its button and the next
    ShopOffer& offer =
        AskBeforeBuying(parts, button, item, {x, kBarY - kBubbleBelow}, kTopBar + 6, kBubbleScale);
    Picture(*parts.scene, parts.root, name + "PriceCoin", "counter/icon_coin",
            {x - kPriceCoinLeft, kBarY - kPriceBelow}, {kPriceCoinSize, kPriceCoinSize}, kTopBar);
    offer.priceLabels.push_back(
        pieces::FitIn(Text(*parts.scene, parts.root, name + "Price", "",
                           {x + kPriceNumberRight, kBarY - kPriceBelow}, kPriceHeight, kTopBar),
                      0.7f)
            .GetRef<platform::TextLabel>());
    return button;
}

platform::GameObject& Notice(CounterParts& parts, const std::string& name, float buttonX) {
    platform::GameObject& notice =
        Picture(*parts.scene, parts.root, name, "counter/notice_no_money",
                {buttonX + 0.35f, kBarY - 0.45f}, {kNoticeSize, kNoticeSize}, kTopBar + 5);
    notice.SetActive(false);
    return notice;
}

void BuildShop(CounterParts& parts) {
    constexpr float kBagX = -1.8f, kRobotX = 0.1f, kLollipopX = 2.0f;
    parts.BagBtn = &ShopItem(parts, "BagBtn", ShopOffer::Item::Bag, "counter/icon_bag", kBagX,
                             "BagsCountertxt", parts.BagsCountertxt);
    parts.RebotBtn = &ShopItem(parts, "RebotBtn", ShopOffer::Item::Robot, "counter/icon_robot",
                               kRobotX, "RebotCountertxt", parts.RebotCountertxt);
    parts.LolipopBtn =
        &ShopItem(parts, "LolipopBtn", ShopOffer::Item::Lollipop, "counter/icon_lollipop",
                  kLollipopX, "LolipopCountertxt", parts.LolipopCountertxt);
    parts.NoMoneyBag = &Notice(parts, "NoMoneyBag", kBagX);
    parts.NoMoneyLoli = &Notice(parts, "NoMoneyLoli", kLollipopX);

    // A lollipop to hand out; the till shows it only while the player owns one.
    platform::GameObject& give = Picture(*parts.scene, parts.root, "LolipopButton",
                                         "goods/lollipop", {3.7f, kBarY}, {0.9f, 0.9f}, kTopBar);
    pieces::MakeTappable(give, *parts.till, "LoliPopClicked", {0.9f, 0.9f});
    give.SetActive(false);
    parts.LolipopButton = &give;
}

void BuildCoins(CounterParts& parts) {
    parts.CoinIcon = &Picture(*parts.scene, parts.root, "CoinIcon", "counter/icon_coin",
                              {6.55f, kBarY}, {0.8f, 0.8f}, kTopBar);
    platform::GameObject& flying = pieces::Template(*parts.scene, "CoinInFlight");
    pieces::AddPicture(flying, "counter/icon_coin", {0.5f, 0.5f}, kFlyingBag);
    parts.FlyingCoin = &flying;
    parts.TotalCashText = &pieces::FitIn(
        Text(*parts.scene, parts.root, "TotalCashText", "0", {7.75f, kBarY}, 0.55f, kTopBar),
        1.9f);  // from the coin to the screen's edge
}
}  // namespace

void BuildTopBar(CounterParts& parts) {
    BuildPauseAndSound(parts);
    BuildServedPanel(parts);
    BuildShop(parts);
    BuildCoins(parts);
}
