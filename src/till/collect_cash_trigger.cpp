#include "till/collect_cash_trigger.hpp"

#include <array>

#include "core/object_switches.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "till/cashier_counter.hpp"
#include "till/my_money_drag.hpp"
#include "till/purse_trigger.hpp"

using platform::GameObject;
using platform::ObjectRef;
using platform::WaitSeconds;

namespace {

// How the box pays out each change from 1 to 9: the largest note that fits first. Entries are
// indices of NotesInBox (0 = the 1, 1 = the 2, 2 = the 5); -1 ends the list. The hint hand
// starts at the last note laid, except for 3, where it starts at the 2.
struct ChangeLayout {
    int noteCount;
    std::array<int, 3> entries;
    int anchor;
};
constexpr std::array<ChangeLayout, 10> kChangeLayouts{{
    {0, {-1, -1, -1}, -1},
    {1, {0, -1, -1}, 0},
    {1, {1, -1, -1}, 1},
    {2, {1, 0, -1}, 1},
    {2, {1, 1, -1}, 1},
    {1, {2, -1, -1}, 2},
    {2, {2, 0, -1}, 0},
    {2, {2, 1, -1}, 1},
    {3, {2, 1, 0}, 0},
    {3, {2, 1, 1}, 1},
}};

platform::BoxCollider2D* BoxOf(GameObject* object) {
    return object ? object->Get<platform::BoxCollider2D>() : nullptr;
}

}  // namespace

// The change step puts the box notes away, and the bill hides the whole box; the total key
// shows the box again for the next customer, and with it the notes the change is copied from.
// (The next-customer object gives them back their trigger colliders.)
void CollectCashTrigger::OnEnable() {
    for (const ObjectRef& note : NotesInBox) switches::SetShown(note, true);
    paidWithoutNotes_ = false;
}

// Only the note that completes the count pays out. A later contact, such as a change note laid
// on the box, must not lay out the change a second time. A customer who hands over no notes is
// paid out by the first contact, once while the box is shown.
bool CollectCashTrigger::PaysOutNow(bool countedNote) {
    if (countedNote) return true;
    if (CashierCounter::NoOfNotesToSumbit != 0 || paidWithoutNotes_) return false;
    paidWithoutNotes_ = true;
    return true;
}

void CollectCashTrigger::Start() {
    NoteCounter = 0;
}

void CollectCashTrigger::OnTriggerEnter2D(GameObject& other) {
    StartSequence(TakeNote(other.ref()));
}

platform::Sequence CollectCashTrigger::TakeNote(ObjectRef note) {
    const bool counted = TryCount(note.get());
    if (counted) engine().services().PlayEffect("Sounds/cash");
    if (CashierCounter::NoOfNotesToSumbit != NoteCounter) co_return;
    if (!PaysOutNow(counted)) co_return;

    switches::SetShown(HandMoneyToBankIndication, false);
    co_await WaitSeconds{kOpenPurseAfterSeconds};

    switches::SetColliderEnabled(PurseBoxOn, true);
    MakeBoxNotesSolid();
    co_await WaitSeconds{kChangeAfterSeconds};

    GivingChangeBack();
}

bool CollectCashTrigger::TryCount(GameObject* note) {
    if (!note || CashierCounter::NoOfNotesToSumbit == NoteCounter) return false;
    if (note->tag != gameObject().tag) return false;
    Destroy(*note);
    ++NoteCounter;
    return true;
}

void CollectCashTrigger::MakeBoxNotesSolid() {
    for (const ObjectRef& note : NotesInBox)
        if (auto* box = BoxOf(note.get())) box->isTrigger = false;
}

void CollectCashTrigger::GivingChangeBack() {
    const int change = CashierObj ? CashierObj->TotalAmount : 0;
    if (change == 0) {
        platform::Log("calling funtion if 0");
        NoteCounter = 0;
        if (PurseObj) PurseObj->GentrateBil();
    } else if (change >= 1 && change <= 9) {
        LayChange(change);
    }
    PutBoxNotesAway();
}

void CollectCashTrigger::LayChange(int change) {
    const ChangeLayout& layout = kChangeLayouts[change];
    switches::SetShown(HandReturnMoneyToCustomer, true);
    PurseTrigger::NoteGiveCount = layout.noteCount;
    for (int i = 0; i < layout.noteCount; ++i) LayCopyOf(layout.entries[i], change);
    StartHint(layout.anchor);
}

void CollectCashTrigger::LayCopyOf(int entry, int change) {
    GameObject* note = BoxNote(entry);
    if (!note) return;
    const platform::Vec3 at = note->position();
    GameObject& copy = Instantiate(*note, {at.x, at.y + kChangeLift, 0});
    CloneChangeBack = copy.ref();
    auto& drag = copy.Add<MyMoneyDrag>();
    drag.SetEnabled(true);
    drag.changeDue = change;
}

void CollectCashTrigger::StartHint(int anchorEntry) {
    GameObject* anchor = BoxNote(anchorEntry);
    if (!HandReturnMoneyToCustomer || !anchor) return;
    GameObject& hand = *HandReturnMoneyToCustomer;
    // A loop left running from an earlier customer would fight the new one.
    engine().tweens().CancelAll(hand, platform::TweenSystem::Property::Position);
    const platform::Vec3 at = anchor->position();
    engine()
        .tweens()
        .MoveFrom(hand, {at.x - kHintStartLeft, at.y}, kHintSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoop(platform::LoopType::Loop)
        .SetDelay(kHintDelay);
}

void CollectCashTrigger::PutBoxNotesAway() {
    for (const ObjectRef& note : NotesInBox) {
        switches::SetColliderEnabled(note, false);
        switches::SetShown(note, false);
    }
}

GameObject* CollectCashTrigger::BoxNote(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(NotesInBox.size())) return nullptr;
    return NotesInBox[entry].get();
}
