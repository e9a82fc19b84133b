#include "payment/purse_trigger.hpp"

#include <string>

#include "counter/cashier_counter.hpp"
#include "payment/bill_drag.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/text_label.hpp"

using platform::ObjectRef;
using platform::WaitSeconds;

namespace {
void Show(const ObjectRef& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void PurseTrigger::Start() {
    CountNotes = 0;
    NoteGiveCount = 0;
    Show(AgainWork, false);
    BillSpawnPlace = kBillPlace;
}

void PurseTrigger::OnTriggerEnter2D(platform::GameObject& other) {
    StartSequence(TakeIntoPurse(other.ref()));
}

void PurseTrigger::GentrateBil() { StartSequence(PrintBill()); }

platform::Sequence PurseTrigger::TakeIntoPurse(ObjectRef received) {
    if (received) Destroy(*received);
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
    Show(HandBillToCustomer, false);
    if (CashierObj && CashierObj->TimmerMover)
        engine()
            .tweens()
            .PanelXTo(*CashierObj->TimmerMover, kTimerPanelOutX, kTimerPanelSeconds)
            .SetEase(platform::Ease::Linear);
    if (auto* box = gameObject().Get<platform::BoxCollider2D>()) box->SetEnabled(false);
}

void PurseTrigger::SendCustomerAway() {
    WalkCustomerOut();
    if (CashierObj) {
        CashierObj->CashtoGivePlace = kFirstNotePlace;
        UseUpBag();
    }
    Show(AgainWork, true);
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
    CashierCounter& till = *CashierObj;
    --till.BagsCounter;
    // Below zero the customer went without a bag; the level's stars count those customers.
    if (till.BagsCounter < 0) ++CashierCounter::CustomersWithoutBag;
    if (till.BagsCountertxt) till.BagsCountertxt->SetText(std::to_string(till.BagsCounter));
}

platform::Sequence PurseTrigger::PrintBill() {
    Show(MoneyBoxDialog, false);
    co_await WaitSeconds{kBillStepSeconds};

    if (Bill) BillClone = Instantiate(*Bill, {BillSpawnPlace.x, BillSpawnPlace.y, 0}).ref();
    co_await WaitSeconds{kBillStepSeconds};

    Show(HandBillToCustomer, true);
    if (BillClone)
        if (auto* drag = BillClone->Get<BillDrag>()) drag->SetEnabled(true);
}
