/*
 * Decides the bot's next gesture at the counter by looking at which objects are shown and enabled.
 * Each rule either plans one tap or drag on the bot and returns true, or returns false and leaves
 * the turn to the next rule in CounterRules. Rules keep no state of their own, so the scene alone
 * determines which one fires, and their order in the table settles cases where several could. The
 * name and tag constants feed both the rules and CounterRuleNames.
 */
#include "app/bot/counter_rules.hpp"

#include <string>

#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/pointer_input.hpp"

// Each rule does what a child does when the screen shows its moment: a dialog's button, the
// key that pulses, the thing a hint hand points at.

namespace {
using platform::GameObject;

// The names the rules look for; CounterRuleNames lists them.
namespace name {
constexpr const char* kWinDialog = "WinDialog";
constexpr const char* kNextLevel = "NextSceneButton";
constexpr const char* kWinBack = "WinBackButton";
constexpr const char* kPauseDialog = "PauseMenuDialog";
constexpr const char* kResume = "ResumeButton";
constexpr const char* kTargetWindow = "TargetWindowDialog";
constexpr const char* kPlay = "PlayBtn";
constexpr const char* kPurse = "PurseBoxOn";
constexpr const char* kBillHint = "HandBillToCustomer";
constexpr const char* kMoneyBox = "MoneyBox";
constexpr const char* kTotalKey = "keyTotal";
constexpr const char* kBagHint = "HandProductToBagIndication";
constexpr const char* kBag = "ShoppingBag";
constexpr const char* kPlusKey = "keyplus";
constexpr const char* kDigitKey = "key";  // followed by the digit 1 to 9
}  // namespace name

// The tags the rules look for.
namespace tag {
constexpr const char* kBill = "Bill";
constexpr const char* kChange = "Change";
constexpr const char* kCustomer = "Customer";
constexpr const char* kGoods = "Goods";
}  // namespace tag

std::string DigitKey(int digit) {
    return name::kDigitKey + std::to_string(digit);
}

// Accepts null, so callers can pass a lookup's result straight in. An enabled collider is the sign
// that the object can be used now.
bool BoxIsOn(const GameObject* object) {
    if (!object) return false;
    const auto* box = object->Get<platform::BoxCollider2D>();
    return box && box->enabled();
}

// False when the button is not found, inactive or disabled, which lets the next rule have its
// turn.
bool TapButton(TillBot& bot, const std::string& name) {
    return bot.TapIfItTakesPresses(bot.FindShown(name));
}

// Both points are read now, when the drag is planned; a target that moves afterwards is not
// followed.
bool DragTo(TillBot& bot, GameObject* thing, GameObject* target) {
    if (!thing || !target) return false;
    bot.Drag(platform::TouchPointOf(*thing), platform::TouchPointOf(*target));
    return true;
}

bool LeaveWinDialog(TillBot& bot) {
    if (!bot.IsShown(name::kWinDialog)) return false;
    // The second button is tried only if the first could not be tapped, so a single gesture is
    // planned.
    return TapButton(bot, name::kNextLevel) || TapButton(bot, name::kWinBack);
}

bool ResumeGame(TillBot& bot) {
    return bot.IsShown(name::kPauseDialog) && TapButton(bot, name::kResume);
}

bool PlayLevel(TillBot& bot) {
    return bot.IsShown(name::kTargetWindow) && TapButton(bot, name::kPlay);
}

// The purse takes anything once its box is open: the change first, then the bill.
bool CarryIntoPurse(TillBot& bot, const char* tag) {
    GameObject* purse = bot.FindShown(name::kPurse);
    if (!BoxIsOn(purse)) return false;
    return DragTo(bot, bot.FindTagged(tag), purse);
}

// Without the hint this fails even when a bill lies there, and the change rule after it gets its
// chance.
bool CarryBill(TillBot& bot) {
    return bot.IsShown(name::kBillHint) && CarryIntoPurse(bot, tag::kBill);
}

bool CarryChange(TillBot& bot) {
    return CarryIntoPurse(bot, tag::kChange);
}

// The customer's notes carry the money box's own tag; the box is not one of them.
bool DropNoteInMoneyBox(TillBot& bot) {
    GameObject* box = bot.FindShown(name::kMoneyBox);
    if (!BoxIsOn(box)) return false;
    // The box is passed as the exception because it matches its own tag; otherwise the drag could
    // start and end on the box.
    return DragTo(bot, bot.FindTagged(box->tag, box), box);
}

bool PressTotal(TillBot& bot) {
    return TapButton(bot, name::kTotalKey);
}

bool TapCustomer(TillBot& bot) {
    return bot.TapIfItTakesPresses(bot.FindTagged(tag::kCustomer));
}

// The hint may show before the goods can be picked up, so their collider is checked as well. A bag
// that is not shown makes DragTo return false.
bool BagGoods(TillBot& bot) {
    if (!bot.IsShown(name::kBagHint)) return false;
    GameObject* goods = bot.FindTagged(tag::kGoods);
    if (!BoxIsOn(goods)) return false;
    return DragTo(bot, goods, bot.FindShown(name::kBag));
}

bool PressPlus(TillBot& bot) {
    return TapButton(bot, name::kPlusKey);
}

// The price key is the one that pulses.
bool KeyPrice(TillBot& bot) {
    for (int digit = 1; digit <= 9; ++digit) {
        GameObject* key = bot.FindShown(DigitKey(digit));
        const auto* pulse = key ? key->Get<platform::AnimationPlayer>() : nullptr;
        // A pulsing key that takes no presses does not end the search; the loop goes on to the
        // next digit.
        if (pulse && pulse->enabled() && TapButton(bot, key->name)) return true;
    }
    return false;
}
}  // namespace

// The first rule that returns true wins the turn, so moving a line changes the bot's behaviour.
// The dialogs come first so that they are answered before anything at the till behind them.
std::vector<TillBot::Rule> CounterRules() {
    return {
        {"next level on the win dialog", LeaveWinDialog},
        {"resume the paused game", ResumeGame},
        {"play the level", PlayLevel},
        {"carry the bill into the purse", CarryBill},
        {"carry the change into the purse", CarryChange},
        {"drop a note into the money box", DropNoteInMoneyBox},
        {"press total", PressTotal},
        {"tap the customer", TapCustomer},
        {"drag the goods into the bag", BagGoods},
        {"press plus", PressPlus},
        {"key the price", KeyPrice},
    };
}

// Gives 14 fixed object names, 9 digit keys and 4 tags, 27 entries in all. A constant newly used
// by a rule has to be added here by hand, or the scene check will not cover it.
std::vector<LookedUpName> CounterRuleNames() {
    using Kind = LookedUpName::Kind;
    std::vector<LookedUpName> names;
    for (const char* n :
         {name::kWinDialog, name::kNextLevel, name::kWinBack, name::kPauseDialog, name::kResume,
          name::kTargetWindow, name::kPlay, name::kPurse, name::kBillHint, name::kMoneyBox,
          name::kTotalKey, name::kBagHint, name::kBag, name::kPlusKey})
        names.push_back({Kind::Object, n});
    for (int digit = 1; digit <= 9; ++digit) names.push_back({Kind::Object, DigitKey(digit)});
    for (const char* t : {tag::kBill, tag::kChange, tag::kCustomer, tag::kGoods})
        names.push_back({Kind::Tag, t});
    return names;
}
