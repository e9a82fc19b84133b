#include "app/bot/counter_rules.hpp"

#include <string>

#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/pointer_input.hpp"

// Each rule does what a child does when the screen shows its moment: a dialog's button, the
// key that pulses, the thing a hint hand points at.

namespace {
using platform::GameObject;

bool BoxIsOn(const GameObject* object) {
    if (!object) return false;
    const auto* box = object->Get<platform::BoxCollider2D>();
    return box && box->enabled();
}

bool TapButton(TillBot& bot, const std::string& name) {
    return bot.TapIfItTakesPresses(bot.FindShown(name));
}

bool DragTo(TillBot& bot, GameObject* thing, GameObject* target) {
    if (!thing || !target) return false;
    bot.Drag(platform::TouchPointOf(*thing), platform::TouchPointOf(*target));
    return true;
}

bool LeaveWinDialog(TillBot& bot) {
    if (!bot.IsShown("WinDialog")) return false;
    return TapButton(bot, "NextSceneButton") || TapButton(bot, "WinBackButton");
}

bool ResumeGame(TillBot& bot) {
    return bot.IsShown("PauseMenuDialog") && TapButton(bot, "ResumeButton");
}

bool PlayLevel(TillBot& bot) {
    return bot.IsShown("TargetWindowDialog") && TapButton(bot, "PlayBtn");
}

// The purse takes anything once its box is open: the change first, then the bill.
bool CarryIntoPurse(TillBot& bot, const char* tag) {
    GameObject* purse = bot.FindShown("PurseBoxOn");
    if (!BoxIsOn(purse)) return false;
    return DragTo(bot, bot.FindTagged(tag), purse);
}

bool CarryBill(TillBot& bot) {
    return bot.IsShown("HandBillToCustomer") && CarryIntoPurse(bot, "Bill");
}

bool CarryChange(TillBot& bot) {
    return CarryIntoPurse(bot, "Change");
}

// The customer's notes carry the money box's own tag; the box is not one of them.
bool DropNoteInMoneyBox(TillBot& bot) {
    GameObject* box = bot.FindShown("MoneyBox");
    if (!BoxIsOn(box)) return false;
    return DragTo(bot, bot.FindTagged(box->tag, box), box);
}

bool PressTotal(TillBot& bot) {
    return TapButton(bot, "keyTotal");
}

bool TapCustomer(TillBot& bot) {
    return bot.TapIfItTakesPresses(bot.FindTagged("Customer"));
}

bool BagGoods(TillBot& bot) {
    if (!bot.IsShown("HandProductToBagIndication")) return false;
    GameObject* goods = bot.FindTagged("Goods");
    if (!BoxIsOn(goods)) return false;
    return DragTo(bot, goods, bot.FindShown("ShoppingBag"));
}

bool PressPlus(TillBot& bot) {
    return TapButton(bot, "keyplus");
}

// The price key is the one that pulses.
bool KeyPrice(TillBot& bot) {
    for (int digit = 1; digit <= 9; ++digit) {
        GameObject* key = bot.FindShown("key" + std::to_string(digit));
        const auto* pulse = key ? key->Get<platform::AnimationPlayer>() : nullptr;
        if (pulse && pulse->enabled() && TapButton(bot, key->name)) return true;
    }
    return false;
}
}  // namespace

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
