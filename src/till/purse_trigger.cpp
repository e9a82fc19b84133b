#include "till/purse_trigger.hpp"

#include "core/object_switches.hpp"
#include "platform/engine.hpp"
#include "till/bill_drag.hpp"
#include "till/cashier_counter.hpp"
#include "till/drag_behaviour.hpp"

using platform::ObjectRef;
using platform::WaitSeconds;

void PurseTrigger::Start() {
    CountNotes = 0;
    NoteGiveCount = 0;
    switches::SetShown(AgainWork, false);
    BillSpawnPlace = kBillPlace;
}

// The purse takes only what is the customer's: a change note while change is due, then the
// bill once it is printed. Anything else (the bag sliding past, the customer's own notes, goods)
// is left alone and goes back where it came from.
void PurseTrigger::OnTriggerEnter2D(platform::GameObject& other) {
    if (!Belongs(other)) return;
    // Taken at once: it cannot be counted a second time by a contact in the same step.
    if (auto* drag = other.Get<DragBehaviour>()) drag->SetEnabled(false);
    StartSequence(TakeIntoPurse(other.ref()));
}

bool PurseTrigger::Belongs(const platform::GameObject& other) const {
    const auto* drag = other.Get<DragBehaviour>();
    if (!drag || !drag->enabled()) return false;
    if (other.tag == kChangeTag) return CountNotes < NoteGiveCount;
    if (other.tag == kBillTag) return CountNotes == NoteGiveCount && BillClone.get() == &other;
    return false;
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

// With none left the customer had a paper bag, and the stock stays at none.
void PurseTrigger::UseUpBag() {
    CashierCounter& counter = *CashierObj;
    if (counter.BagsCounter > 0) --counter.BagsCounter;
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
