/*
 * Assembles one playable till counter in a scene and connects its scripts to each other.
 * BuildCounter first has the Build functions create the objects and note them in a CounterParts,
 * and the Wire functions then copy references from it into the script fields. Some wiring also
 * adds a script to an object that was built without one, such as the bag, the purse and the money
 * box. CounterParts lives only during the build, so the scripts keep references of their own, and
 * wiring must follow building because a part that is still null gives an empty reference.
 */
#include "scenes/counter_layout.hpp"

#include "platform/particle_effect.hpp"
#include "platform/text_label.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"
#include "till/bag_trigger.hpp"
#include "till/call_again_all.hpp"
#include "till/cashier_counter.hpp"
#include "till/collect_cash_trigger.hpp"
#include "till/drag_hint.hpp"
#include "till/purse_trigger.hpp"
#include "voice/idle_prompt.hpp"

// Builds the parts of the counter, then gives every script the objects it works with. The
// hints and the money box are shared: the till, the bag and the purse point at the same hands.

namespace {
using platform::GameObject;
using platform::ObjectRef;
using platform::TextLabel;

// A null part becomes an empty reference, so an optional object can be wired without a test at
// each call.
ObjectRef RefOf(GameObject* object) {
    return object ? object->ref() : ObjectRef{};
}

// Refers to the TextLabel on the object, not to the object itself, so a script can set the text
// directly. Null gives an empty reference, as in RefOf.
platform::Ref<TextLabel> LabelOf(GameObject* object) {
    return object ? object->GetRef<TextLabel>() : platform::Ref<TextLabel>{};
}

// Keeps order and length: a null entry becomes an empty reference in its place. For {a, null, b}
// the result has three entries and b stays at index 2, so positions still match the source list.
std::vector<ObjectRef> RefsOf(const std::vector<GameObject*>& objects) {
    std::vector<ObjectRef> refs;
    for (GameObject* o : objects) refs.push_back(RefOf(o));
    return refs;
}

void WireKeypad(CashierCounter& till, const CounterParts& p) {
    // Pointers to the ten separate fields let one loop fill them by digit: keys[7] is the address
    // of till.key7, which receives digitKeys[7].
    ObjectRef* keys[] = {&till.key0, &till.key1, &till.key2, &till.key3, &till.key4,
                         &till.key5, &till.key6, &till.key7, &till.key8, &till.key9};
    // digitKeys must already hold ten entries in the order 0 to 9, because the index is not
    // checked and the position alone decides which digit a key gets.
    for (int d = 0; d < 10; ++d) *keys[d] = RefOf(p.digitKeys[d]);
    till.keyplus = RefOf(p.keyplus);
    till.keydot = RefOf(p.keydot);
    till.keyClear = RefOf(p.keyClear);
    till.keyTotal = RefOf(p.keyTotal);
    till.BalanceWord = RefOf(p.BalanceWord);
    till.CalculatorBillText = LabelOf(p.CalculatorBillText);
    till.CalculatorBalanceText = LabelOf(p.CalculatorBalanceText);
    // This label is made with the room, not with the keypad, so BuildCounterRoom must have run as
    // well as BuildKeypad.
    till.SmallMachinetxt = LabelOf(p.SmallMachinetxt);
}

void WireCustomersAndGoods(CashierCounter& till, const CounterParts& p,
                           const CounterSettings& settings) {
    // The range comes from the scene's settings, for example 1 to 3 goods from
    // CashierCounterSettings and 6 to 10 from Category3Settings.
    till.MinOrder = settings.minOrder;
    till.MaxOrder = settings.maxOrder;
    till.Customers = RefsOf(p.Customers);
    till.Products = RefsOf(p.Products);
    till.PricesTag = RefsOf(p.PricesTag);
    till.Notes = RefsOf(p.Notes);
    till.ProductSlider = RefOf(p.ProductSlider);
    till.ShoppingBag = RefOf(p.ShoppingBag);
    till.PaperBag = RefOf(p.PaperBag);
    till.MoneyBox = RefOf(p.MoneyBox);
    till.CustomerGivingCash = RefOf(p.CustomerGivingCash);
    till.CustomerGave = LabelOf(p.CustomerGave);
    till.TimmerMover = RefOf(p.TimmerMover);
}

void WireHints(CashierCounter& till, const CounterParts& p) {
    till.HandTotal = RefOf(p.HandTotal);
    till.EnterAmountandPlus = RefOf(p.EnterAmountandPlus);
    till.TapOnCustomer = RefOf(p.TapOnCustomer);
    till.HandProductToBagIndication = RefOf(p.HandProductToBagIndication);
    till.HandMoneyToBankIndication = RefOf(p.HandMoneyToBankIndication);
}

void WireShop(CashierCounter& till, const CounterParts& p) {
    till.NoMoneyBag = RefOf(p.NoMoneyBag);
    till.NoMoneyLoli = RefOf(p.NoMoneyLoli);
    till.LolipopButton = RefOf(p.LolipopButton);
    till.RobotHelper = RefOf(p.RobotHelper);
    till.DelightedCustomer = RefOf(p.DelightedCustomer);
    // Followed without a null test, unlike its neighbours: BuildCounterRoom must have made this
    // object and its ParticleEffect.
    till.BagBuyParti = p.BagBuyParti->GetRef<platform::ParticleEffect>();
    till.BagsCountertxt = LabelOf(p.BagsCountertxt);
    till.RebotCountertxt = LabelOf(p.RebotCountertxt);
    till.LolipopCountertxt = LabelOf(p.LolipopCountertxt);
    till.TotalCashText = LabelOf(p.TotalCashText);
    till.BagsCounterTargetWindowText = LabelOf(p.BagsCounterTargetWindowText);
    till.RebotCounterTargetWindowText = LabelOf(p.RebotCounterTargetWindowText);
    till.LolipopCounterTargetWindowText = LabelOf(p.LolipopCounterTargetWindowText);
    till.SmallBagBuy = RefOf(p.SmallBagBuy);
    till.BagBtn = RefOf(p.BagBtn);
    till.RebotBtn = RefOf(p.RebotBtn);
    till.LolipopBtn = RefOf(p.LolipopBtn);
    // AskBeforeBuying put these offers in the list while the buttons were built, with item, price
    // label and bubble already set. What they share with the rest of the counter is filled in
    // here.
    for (ShopOffer* offer : p.ShopOffers) {
        offer->till = p.till->GetRef<CashierCounter>();
        offer->coins = RefOf(p.CoinIcon);
        offer->flyingCoin = RefOf(p.FlyingCoin);
        // What arrives depends on the item: a robot offer gets the helper beside the bag, a
        // lollipop offer the LolipopButton. An offer for another item keeps the arrival it was
        // created with.
        if (offer->item == ShopOffer::Item::Robot) offer->arrival = RefOf(p.RobotHelper);
        if (offer->item == ShopOffer::Item::Lollipop) offer->arrival = RefOf(p.LolipopButton);
    }
}

void WireDialogsAndControls(CashierCounter& till, const CounterParts& p) {
    till.TargetWindowDialog = RefOf(p.TargetWindowDialog);
    till.LevelNoText = LabelOf(p.LevelNoText);
    till.CustomersTargetText = LabelOf(p.CustomersTargetText);
    till.PlayBtn = RefOf(p.PlayBtn);
    till.PauseMenuDialog = RefOf(p.PauseMenuDialog);
    till.PauseButton = RefOf(p.PauseButton);
    till.SoundOn = RefOf(p.SoundOn);
    till.SoundOff = RefOf(p.SoundOff);
    till.NextSceneButton = RefOf(p.NextSceneButton);
    till.TotalCoinsText = LabelOf(p.TotalCoinsText);
    till.EarnedCoinsText = LabelOf(p.EarnedCoinsText);
    till.LevelFailedDailog = RefOf(p.LevelFailedDailog);
}

// The bag script sits on the bag's own object, where BuildBag put the trigger box and the particle
// effect, and reaches the till by reference.
void WireBag(const CounterParts& p, CashierCounter& till) {
    auto& bag = p.ShoppingBag->Add<BagTrigger>();
    bag.Spawner = till.gameObject().GetRef<CashierCounter>();
    bag.DialogTapCustomer = RefOf(p.TapOnCustomer);
    bag.DialogEnterAndPlus = RefOf(p.EnterAmountandPlus);
    bag.BagTouchPaticle = p.ShoppingBag->GetRef<platform::ParticleEffect>();
    bag.HandProductToBag = RefOf(p.HandProductToBagIndication);
}

// Returns the new script because the money box and the next-customer script both refer to it, so
// this must run before WireMoneyBox and WireNextCustomer.
PurseTrigger& WirePurse(const CounterParts& p, CashierCounter& till) {
    auto& purse = p.PurseBoxOn->Add<PurseTrigger>();
    purse.MoneyBoxDialog = RefOf(p.MoneyBox);
    purse.Bill = RefOf(p.Bill);
    purse.CashierObj = till.gameObject().GetRef<CashierCounter>();
    purse.AgainWork = RefOf(p.AgainWork);
    purse.HandBillToCustomer = RefOf(p.HandBillToCustomer);
    // The money box script gets this same hand as HandReturnMoneyToCustomer, so a change to it
    // shows in both.
    purse.HandReturnMoney = RefOf(p.HandReturnMoney);
    return purse;
}

void WireMoneyBox(const CounterParts& p, CashierCounter& till, PurseTrigger& purse) {
    auto& box = p.MoneyBox->Add<CollectCashTrigger>();
    // CallAgainAll receives the same notes in the same order, 1, 2 and 5.
    box.NotesInBox = RefsOf(p.NotesInBox);
    box.PurseBoxOn = RefOf(p.PurseBoxOn);
    box.CashierObj = till.gameObject().GetRef<CashierCounter>();
    box.PurseObj = purse.gameObject().GetRef<PurseTrigger>();
    box.MoneyBoxDialog = RefOf(p.MoneyBox);
    box.Bill = RefOf(p.Bill);
    box.HandMoneyToBankIndication = RefOf(p.HandMoneyToBankIndication);
    box.HandReturnMoneyToCustomer = RefOf(p.HandReturnMoney);
}

void WireNextCustomer(const CounterParts& p, CashierCounter& till, PurseTrigger& purse) {
    // AgainWork is switched off when it is built, and the purse script already holds a reference
    // to it.
    auto& next = p.AgainWork->Add<CallAgainAll>();
    next.CashierObj = till.gameObject().GetRef<CashierCounter>();
    next.NotesInBox = RefsOf(p.NotesInBox);
    next.PurseObj = purse.gameObject().GetRef<PurseTrigger>();
    next.BalanceText = LabelOf(p.CalculatorBalanceText);
    next.BalanceWord = RefOf(p.BalanceWord);
    next.BillText = LabelOf(p.CalculatorBillText);
    next.WinDialog = RefOf(p.WinDialog);
    next.TotalCoinsText = LabelOf(p.TotalCoinsText);
    next.EarnedCoinsText = LabelOf(p.EarnedCoinsText);
    next.Star1 = RefOf(p.Star1);
    next.Star2 = RefOf(p.Star2);
    next.Star3 = RefOf(p.Star3);
}
// After a quiet spell the voice says the step whose hint shows, the level window's play
// button first.
void WireIdlePrompts(CounterParts& p) {
    auto& prompts = p.till->Add<IdlePrompt>();
    const std::pair<platform::GameObject*, const char*> steps[] = {
        {p.TargetWindowDialog, "go"},
        {p.EnterAmountandPlus, "price"},
        {p.HandProductToBagIndication, "bag"},
        {p.TapOnCustomer, "customer"},
        {p.HandTotal, "total"},
        {p.HandMoneyToBankIndication, "box"},
        {p.HandReturnMoney, "change"},
        {p.HandBillToCustomer, "bill"},
    };
    // The test is needed because ref() is called on the hint itself. A missing hint drops its
    // step, where RefOf would have left an empty entry.
    for (const auto& [hint, step] : steps)
        if (hint) prompts.steps.emplace_back(hint->ref(), step);
    // The price hint shows from the goods' start on the belt; the price can be keyed once the
    // goods have stopped and their key is offered.
    for (IdlePrompt::Step& step : prompts.steps)
        if (step.prompt == "price")
            step.canBeDone = [till = p.till->GetRef<CashierCounter>()] {
                // The lambda outlives this function, so it holds a reference to the till and tests
                // it before the call; with the till gone the answer is false. The word "price"
                // must match the entry in the table above, or the step gets no condition.
                return till && till->PriceKeyOffered();
            };
}
// After a slip the thing to drag pulses too, wider each time, as the keys do.
void WireDragHint(CounterParts& p) {
    auto& hint = p.till->Add<DragHint>();
    // Lists only four of the hint objects; EnterAmountandPlus, TapOnCustomer and HandTotal are not
    // among them. Null hands are skipped.
    for (platform::GameObject* hand : {p.HandProductToBagIndication, p.HandMoneyToBankIndication,
                                       p.HandReturnMoney, p.HandBillToCustomer})
        if (hand) hint.hands.push_back(hand->ref());
}
}  // namespace

CashierCounter& BuildCounter(platform::Scene& scene, const CounterSettings& settings,
                             platform::GameObject* parent) {
    CounterParts parts;
    parts.scene = &scene;
    parts.root = parent;
    // The till object comes first, at the origin, since the wiring takes references to its
    // CashierCounter and later adds IdlePrompt and DragHint to the same object.
    parts.till = &pieces::Place(scene, parent, "CashierCounter", {0, 0});
    auto& till = parts.till->Add<CashierCounter>();

    BuildCounterRoom(parts, settings);
    BuildPaymentPlaces(parts);
    BuildKeypad(parts);
    BuildHints(parts);
    BuildTopBar(parts);
    BuildDialogs(parts);
    BuildTemplates(parts, settings);

    // From here on the parts are read, so a new Build call belongs above this line.
    WireKeypad(till, parts);
    WireCustomersAndGoods(till, parts, settings);
    WireHints(till, parts);
    WireShop(till, parts);
    WireDialogsAndControls(till, parts);
    WireBag(parts, till);
    PurseTrigger& purse = WirePurse(parts, till);
    WireMoneyBox(parts, till, purse);
    WireNextCustomer(parts, till, purse);
    WireIdlePrompts(parts);
    WireDragHint(parts);
    return till;
}
