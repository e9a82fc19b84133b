#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "core/temp_folder.hpp"
#include "counter/cashier_counter.hpp"
#include "counter/counter_places.hpp"
#include "menus/selection_scene.hpp"
#include "payment/bag_trigger.hpp"
#include "payment/bill_drag.hpp"
#include "payment/call_again_all.hpp"
#include "payment/collect_cash_trigger.hpp"
#include "payment/my_money_drag.hpp"
#include "payment/notes_drag.hpp"
#include "payment/products_drag.hpp"
#include "payment/purse_trigger.hpp"
#include "payment/scene_fixture.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/data_folder.hpp"
#include "platform/log.hpp"
#include "platform/particle_effect.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "platform/ui_panel.hpp"
#include "support/game_driver.hpp"

// The payment end of a counter, laid out as a scene builder would lay it out:
//   till "Till" (CashierCounter), bag "ShoppingBag" at (3, 1) with BagTrigger,
//   money box "MoneyBox" (tag "Cash") at (5, -3) with its notes "Note1", "Note2", "Note5",
//   the customer's offer "CustomerGivingCash" at (0, 3) holding the purse "Purse" at (-5, 3),
//   the switched-off "AgainWork" with CallAgainAll, the bill template with a switched-off
//   BillDrag, the hint hands and the calculator texts.
// The save file lives in a folder of its own; the till loads it when it starts.
class CounterFixture : public SceneFixture {
protected:
    static constexpr platform::Vec3 kMoneyBoxAt{5, -3, 0};
    static constexpr platform::Vec3 kPurseAt{-5, 3, 0};
    static constexpr platform::Vec3 kBagAt{3, 1, 0};
    static constexpr platform::Vec3 kChangeHandHome{0, 2, 0};

    CounterFixture() { platform::SetPersistentDataPath(folder.path()); }

    // Writes the progress the till finds when it starts.
    void SaveProgress(const std::function<void(GameSaveData&)>& change) {
        change(*GameSaveData::Instance);
        GameDataHelper::SaveProgess();
    }

    // Builds the counter and runs its first frame, in which the scripts start.
    void BuildCounter() {
        Load([this](platform::Scene& s) { Build(s); });
        Frames(1);
    }

    CashierCounter& till() { return *Obj("Till").Get<CashierCounter>(); }
    CollectCashTrigger& moneyBox() { return *Obj("MoneyBox").Get<CollectCashTrigger>(); }
    PurseTrigger& purse() { return *Obj("Purse").Get<PurseTrigger>(); }
    platform::GameObject& againWork() { return *purse().AgainWork; }
    CallAgainAll& callAgain() { return *againWork().Get<CallAgainAll>(); }
    platform::GameObject& boxNote(int entry) { return *moneyBox().NotesInBox[entry]; }

    // A customer standing at the counter, tappable once the goods are in.
    platform::GameObject& NewCustomer() {
        platform::GameObject& customer = engine.scene().Create("Customer");
        customer.SetLocalPosition(counter_places::kCustomerAtCounter);
        customer.Add<platform::SpriteButton>(Obj("Till").ref(), "ClickCustomer").SetEnabled(false);
        till().CloneCustomer = customer.ref();
        return customer;
    }

    platform::GameObject& NewObject(const std::string& name, const std::string& tag,
                                    platform::Vec3 at) {
        platform::GameObject& o = engine.scene().Create(name);
        o.tag = tag;
        o.SetLocalPosition(at);
        o.Add<platform::BoxCollider2D>(platform::Vec2{0.6f, 0.4f});
        return o;
    }

    // A change note handed back by the money box, ready to be dragged into the purse.
    platform::GameObject& NewChangeNote(const std::string& name, platform::Vec3 at) {
        platform::GameObject& note = NewObject(name, PurseTrigger::kChangeTag, at);
        note.Add<MyMoneyDrag>().SetEnabled(true);
        return note;
    }

    // The printed bill, ready to be dragged into the purse.
    platform::GameObject& NewBill(platform::Vec3 at) {
        platform::GameObject& bill = NewObject("bill", PurseTrigger::kBillTag, at);
        bill.Add<BillDrag>().SetEnabled(true);
        purse().BillClone = bill.ref();
        return bill;
    }

    // Puts the object where the target stands and runs the frame in which they touch.
    void DropOnto(platform::GameObject& object, platform::Vec3 at) {
        object.SetPosition(at);
        Frames(1);
    }

    // The total key shows the box once the customer's notes are laid.
    void ShowMoneyBox(int customerNotes) {
        CashierCounter::NoOfNotesToSumbit = customerNotes;
        Obj("MoneyBox").SetActive(true);
    }

    // The customer hands over one note for a bill whose change is given; runs up to the frame
    // in which the change is laid (1.5 s after the note went in).
    void PayWithOneNote(int change) {
        till().TotalAmount = change;
        ShowMoneyBox(1);
        DropOnto(NewObject("customer note", "Cash", {-7, -4, 0}), kMoneyBoxAt);
        Frames(90);
    }

    // The purse is shown and open, as after the customer's notes are in.
    void OpenPurse() {
        Obj("CustomerGivingCash").SetActive(true);
        purse().gameObject().Get<platform::BoxCollider2D>()->SetEnabled(true);
    }

    // A customer who needs no change takes the bill: the bill goes into the purse and the
    // turnover runs to its decision (1 s in the purse, 1.1 s and 0.1 s in the turnover).
    void ServeCustomerWithoutChange() {
        NewCustomer();
        OpenPurse();
        PurseTrigger::NoteGiveCount = 0;
        DropOnto(NewBill({0, -4, 0}), kPurseAt);
        Run(2.2);
    }

    int CountLines(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : log.Lines())
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    TempFolder folder;
    platform::LogCapture log;

private:
    void Build(platform::Scene& s) {
        platform::GameObject& tillObject = s.Create("Till");
        CashierCounter& counter = tillObject.Add<CashierCounter>();
        counter.MinOrder = 1;
        counter.MaxOrder = 1;
        counter.BagsCountertxt = Label(s, "BagsCountertxt");
        counter.HandMoneyToBankIndication = s.Create("HandMoneyToBank").ref();
        counter.TimmerMover = s.Create("TimmerMover").ref();
        counter.TimmerMover->Add<platform::UiPanel>();
        counter.EnterAmountandPlus = s.Create("EnterAmountandPlus").ref();

        BuildBag(s, counter);
        BuildMoneyBox(s, counter);
        BuildPurse(s, counter);
    }

    void BuildBag(platform::Scene& s, CashierCounter& counter) {
        platform::GameObject& bag = s.Create("ShoppingBag");
        bag.SetLocalPosition(kBagAt);
        bag.Add<platform::BoxCollider2D>(platform::Vec2{1.5f, 1.5f}, true);
        auto& trigger = bag.Add<BagTrigger>();
        trigger.Spawner = Ref(counter);
        trigger.BagTouchPaticle = Ref(bag.Add<platform::ParticleEffect>());
        trigger.HandProductToBag = s.Create("HandProductToBag").ref();
        trigger.DialogEnterAndPlus = counter.EnterAmountandPlus;
        platform::GameObject& tapHint = s.Create("DialogTapCustomer");
        tapHint.SetActive(false);
        trigger.DialogTapCustomer = tapHint.ref();
        counter.ShoppingBag = bag.ref();

        platform::GameObject& goods = s.CreateTemplate("GoodsTemplate");
        goods.Add<platform::Sprite>("goods/apple", platform::Vec2{1, 1});
        goods.Add<platform::BoxCollider2D>(platform::Vec2{1, 1}).SetEnabled(false);
        goods.Add<ProductsDrag>().SetEnabled(false);
        counter.Products = {goods.ref()};
    }

    void BuildMoneyBox(platform::Scene& s, CashierCounter& counter) {
        platform::GameObject& box = s.Create("MoneyBox");
        box.tag = "Cash";
        box.SetLocalPosition(kMoneyBoxAt);
        box.Add<platform::BoxCollider2D>(platform::Vec2{3, 1.6f}, true);
        auto& cash = box.Add<CollectCashTrigger>();
        cash.CashierObj = Ref(counter);
        cash.HandMoneyToBankIndication = counter.HandMoneyToBankIndication;
        platform::GameObject& changeHand = s.Create("HandReturnMoney");
        changeHand.SetLocalPosition(kChangeHandHome);
        changeHand.SetActive(false);
        cash.HandReturnMoneyToCustomer = changeHand.ref();
        const char* names[] = {"Note1", "Note2", "Note5"};
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& note = box.AddChild(names[i]);
            note.tag = "Change";
            note.SetLocalPosition({static_cast<float>(i - 1), 0, 0});
            note.Add<platform::Sprite>("money/note", platform::Vec2{0.8f, 0.5f});
            note.Add<platform::BoxCollider2D>(platform::Vec2{0.8f, 0.5f}, true);
            cash.NotesInBox.push_back(note.ref());
        }
        counter.MoneyBox = box.ref();
        box.SetActive(false);  // the total key shows it
    }

    void BuildPurse(platform::Scene& s, CashierCounter& counter) {
        platform::GameObject& offer = s.Create("CustomerGivingCash");
        offer.SetLocalPosition({0, 3, 0});
        counter.CustomerGivingCash = offer.ref();
        platform::GameObject& purseObject = offer.AddChild("Purse");
        purseObject.SetLocalPosition({-5, 0, 0});
        purseObject.Add<platform::BoxCollider2D>(platform::Vec2{1.5f, 1.5f}, true)
            .SetEnabled(false);
        auto& purse = purseObject.Add<PurseTrigger>();
        purse.CashierObj = Ref(counter);
        purse.MoneyBoxDialog = counter.MoneyBox;
        purse.HandReturnMoney = FindIn(s, "HandReturnMoney");
        platform::GameObject& billHand = s.Create("HandBillToCustomer");
        billHand.SetActive(false);
        purse.HandBillToCustomer = billHand.ref();

        platform::GameObject& bill = s.CreateTemplate("Bill");
        bill.tag = PurseTrigger::kBillTag;
        bill.Add<platform::Sprite>("counter/bill", platform::Vec2{1, 1});
        bill.Add<platform::BoxCollider2D>(platform::Vec2{1, 1});
        bill.Add<BillDrag>().SetEnabled(false);
        purse.Bill = bill.ref();

        auto& cash = *counter.MoneyBox->Get<CollectCashTrigger>();
        cash.PurseBoxOn = purseObject.ref();
        cash.PurseObj = Ref(purse);

        platform::GameObject& again = s.Create("AgainWork");
        auto& turnover = again.Add<CallAgainAll>();
        again.SetActive(false);
        purse.AgainWork = again.ref();
        turnover.CashierObj = Ref(counter);
        turnover.PurseObj = Ref(purse);
        turnover.NotesInBox = cash.NotesInBox;
        turnover.BalanceText = Label(s, "BalanceText");
        turnover.BalanceWord = s.Create("BalanceWord").ref();
        turnover.BillText = Label(s, "BillText");
        turnover.WinDialog = s.Create("WinDialog").ref();
        turnover.TotalCoinsText = Label(s, "TotalCoinsText");
        turnover.EarnedCoinsText = Label(s, "EarnedCoinsText");
        platform::ObjectRef* stars[] = {&turnover.Star1, &turnover.Star2, &turnover.Star3};
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& star = s.Create("Star" + std::to_string(i + 1));
            star.SetActive(false);
            *stars[i] = star.ref();
        }
    }

    template <class T>
    static platform::Ref<T> Ref(T& component) {
        return platform::Ref<T>(std::static_pointer_cast<T>(component.shared_from_this()));
    }
    static platform::Ref<platform::TextLabel> Label(platform::Scene& s, const char* name) {
        return Ref(s.Create(name).Add<platform::TextLabel>("", 0.5f));
    }

protected:
    static platform::ObjectRef FindIn(platform::Scene& s, const char* name) {
        platform::ObjectRef found;
        s.ForEachObject([&](platform::GameObject& o) {
            if (o.name == name) found = o.ref();
        });
        return found;
    }
};
