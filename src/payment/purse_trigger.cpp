#include "payment/purse_trigger.hpp"

#include "core/object_switches.hpp"
#include "core/progress_limits.hpp"
#include "counter/cashier_counter.hpp"
#include "payment/bill_drag.hpp"
#include "platform/engine.hpp"

using platform::ObjectRef;
using platform::WaitSeconds;

void PurseTrigger::Start() {
    CountNotes = 0;
    NoteGiveCount = 0;
    switches::SetShown(AgainWork, false);
    BillSpawnPlace = kBillPlace;
}

void PurseTrigger::OnTriggerEnter2D(platform::GameObject& other) {
    StartSequence(TakeIntoPurse(other.ref()));
}

void PurseTrigger::GentrateBil() {
    StartSequence(PrintBill());
}

platform::Sequence PurseTrigger::TakeIntoPurse(ObjectRef received) {
    if (received) Destroy(*received);
    engine().services().PlayEffect("Sounds/pop");
    ++CountNotes;
    ParkChangeHand();
    if (CountNotes == NoteGiveCount) GentrateBil();
    if (CountNotes != NoteGiveCount + 1) co_return;

    // The bill is in: nothing more is taken, and a second later the customer walks away.
    CloseForCustomer();
    co_await WaitSeconds{kLeaveAfterSeconds};
    SendCustomerAway();
}

void PurseTrigger::ParkChangeHand() {
    if (!HandReturnMoney) return;
    // The money box loops the hand's hint without end; stopping it here makes the park stick,
    // so that the next customer's hint glides back to this place and not to wherever the old
    // loop had left the hand.
    engine().tweens().CancelAll(*HandReturnMoney, platform::TweenSystem::Property::Position);
    HandReturnMoney->SetActive(false);
    HandReturnMoney->SetPosition(kChangeHandPark);
}

void PurseTrigger::CloseForCustomer() {
    switches::SetShown(HandBillToCustomer, false);
    if (CashierObj && CashierObj->TimmerMover)
        engine()
            .tweens()
            .PanelXTo(*CashierObj->TimmerMover, kTimerPanelOutX, kTimerPanelSeconds)
            .SetEase(platform::Ease::Linear);
    switches::SetColliderEnabled(gameObject().ref(), false);
}

void PurseTrigger::SendCustomerAway() {
    WalkCustomerOut();
    if (CashierObj) {
        CashierObj->CashtoGivePlace = kFirstNotePlace;
        UseUpBag();
    }
    switches::SetShown(AgainWork, true);
    if (platform::GameObject* panel = gameObject().parent()) panel->SetActive(false);
}

void PurseTrigger::WalkCustomerOut() {
    if (!CashierObj || !CashierObj->CloneCustomer) return;
    engine()
        .tweens()
        .MoveTo(*CashierObj->CloneCustomer, kCustomerExit, kWalkOutSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoop(platform::LoopType::None)
        .SetDelay(kWalkOutDelay);
}

void PurseTrigger::UseUpBag() {
    CashierCounter& counter = *CashierObj;
    counter.BagsCounter = progress::SaturatingAdd(counter.BagsCounter, -1);
    // Below zero the customer went without a bag; the level's stars count those customers.
    if (counter.BagsCounter < 0) ++CashierCounter::CustomersWithoutBag;
    switches::ShowNumber(counter.BagsCountertxt, counter.BagsCounter);
}

platform::Sequence PurseTrigger::PrintBill() {
    switches::SetShown(MoneyBoxDialog, false);
    co_await WaitSeconds{kBillStepSeconds};

    if (Bill) BillClone = Instantiate(*Bill, {BillSpawnPlace.x, BillSpawnPlace.y, 0}).ref();
    co_await WaitSeconds{kBillStepSeconds};

    switches::SetShown(HandBillToCustomer, true);
    switches::SetComponentEnabled<BillDrag>(BillClone, true);
}
