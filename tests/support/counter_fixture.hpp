#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/game_save_data.hpp"
#include "menus/selection_scene.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/data_folder.hpp"
#include "platform/log.hpp"
#include "platform/particle_effect.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "platform/ui_panel.hpp"
#include "scenes/cashier_counter_scene.hpp"
#include "scenes/counter_settings.hpp"
#include "support/engine_fixture.hpp"
#include "support/game_driver.hpp"
#include "support/temp_folder.hpp"
#include "till/bag_trigger.hpp"
#include "till/bill_drag.hpp"
#include "till/call_again_all.hpp"
#include "till/cashier_counter.hpp"
#include "till/collect_cash_trigger.hpp"
#include "till/counter_places.hpp"
#include "till/my_money_drag.hpp"
#include "till/notes_drag.hpp"
#include "till/products_drag.hpp"
#include "till/purse_trigger.hpp"

// The counter scene as the game builds it (BuildCounterScene, one goods item per customer), for
// tests of its payment end: the till "CashierCounter", the bag "ShoppingBag" with BagTrigger,
// the money box "MoneyBox" (tag "Cash") with its notes of 1, 2 and 5, the customer's offer
// "CustomerGivingCash" holding the purse "PurseBoxOn", the switched-off "AgainWork" with
// CallAgainAll, the bill template, the hint hands and the calculator texts. The tests put
// things where the scene's places are and let the triggers meet them.
// The save file lives in the fixture's folder; the till loads it when it starts.
class CounterFixture : public EngineTest {
protected:
    // The name of a customer copied from the scene's first look.
    static constexpr const char* kCustomer = "Customer_1";

    // Writes the progress the till finds when it starts.
    void SaveProgress(const std::function<void(GameSaveData&)>& change) {
        change(*GameSaveData::Instance);
        GameDataHelper::SaveProgess();
    }

    // Builds the counter and runs its first frame, in which the scripts start.
    void BuildCounter() {
        engine.RegisterScene("Counter", [](platform::Scene& s) {
            CounterSettings settings = CashierCounterSettings();
            settings.minOrder = settings.maxOrder = 1;
            BuildCounterScene(s, settings);
        });
        engine.LoadSceneNow("Counter");
        changeHandHome_ = Object("HandReturnMoney").position();
        RunFrames(1);
        // The level's window is put away without starting the level: these tests bring their
        // own customer and goods to the payment end.
        Object("TargetWindowDialog").SetActive(false);
    }

    // The places of the scene, where things are dropped.
    platform::Vec3 MoneyBoxAt() { return Object("MoneyBox").position(); }
    platform::Vec3 PurseAt() { return Object("PurseBoxOn").position(); }
    // Where the change hand stands before it points anywhere.
    platform::Vec3 ChangeHandHome() const { return changeHandHome_; }

    CashierCounter& till() { return *Object("CashierCounter").Get<CashierCounter>(); }
    CollectCashTrigger& moneyBox() { return *Object("MoneyBox").Get<CollectCashTrigger>(); }
    PurseTrigger& purse() { return *Object("PurseBoxOn").Get<PurseTrigger>(); }
    platform::GameObject& againWork() { return *purse().AgainWork; }
    CallAgainAll& callAgain() { return *againWork().Get<CallAgainAll>(); }
    platform::GameObject& boxNote(int entry) { return *moneyBox().NotesInBox[entry]; }

    // A customer of the scene's first look standing at the counter, tappable once the goods
    // are in.
    platform::GameObject& NewCustomer() {
        platform::GameObject& customer = engine.scene().Instantiate(
            *till().Customers.front(), counter_places::kCustomerAtCounter, 0);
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

    // The printed bill, a copy of the scene's bill, ready to be dragged into the purse.
    platform::GameObject& NewBill(platform::Vec3 at) {
        platform::GameObject& bill = engine.scene().Instantiate(*purse().Bill, at, 0);
        bill.Get<BillDrag>()->SetEnabled(true);
        purse().BillClone = bill.ref();
        return bill;
    }

    // Puts the object where the target stands and runs the frame in which they touch.
    void DropOnto(platform::GameObject& object, platform::Vec3 at) {
        object.SetPosition(at);
        RunFrames(1);
    }

    // The customer has laid their notes (their offer with the purse shows), and the total key
    // shows the box.
    void ShowMoneyBox(int customerNotes) {
        CashierCounter::NoOfNotesToSumbit = customerNotes;
        Object("CustomerGivingCash").SetActive(true);
        Object("MoneyBox").SetActive(true);
    }

    // The customer hands over one note for a bill whose change is given; runs up to the frame
    // in which the change is laid (1.5 s after the note went in).
    void PayWithOneNote(int change) {
        till().TotalAmount = change;
        ShowMoneyBox(1);
        DropOnto(NewObject("customer note", "Cash", {-7, -4, 0}), MoneyBoxAt());
        RunFrames(90);
    }

    // The purse is shown and open, as after the customer's notes are in, and has started (which
    // sets its count of change notes to none).
    void OpenPurse() {
        Object("CustomerGivingCash").SetActive(true);
        purse().gameObject().Get<platform::BoxCollider2D>()->SetEnabled(true);
        RunFrames(1);
    }

    // A customer who needs no change takes the bill: the bill goes into the purse and the
    // turnover runs to its decision (1 s in the purse, 1.1 s and 0.1 s in the turnover).
    void ServeCustomerWithoutChange() {
        NewCustomer();
        OpenPurse();
        PurseTrigger::NoteGiveCount = 0;
        DropOnto(NewBill({0, -4, 0}), PurseAt());
        RunSeconds(2.2);
    }

    int CountLines(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : log.Lines())
            if (line.rfind(prefix, 0) == 0) ++n;
        return n;
    }

private:
    platform::Vec3 changeHandHome_{};
};
