#pragma once

#include <cstdint>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/vec.hpp"

class CashierCounter;
class PurseTrigger;

// The till's money box. It takes the customer's notes (those tagged like the box itself); when
// all are in it opens the purse and lays out the change as draggable copies of its own notes of
// 1, 2 and 5, with a looping hint hand that shows the way to the purse.
class CollectCashTrigger : public platform::Cloneable<CollectCashTrigger, platform::Script> {
public:
    static constexpr double kOpenPurseAfterSeconds = 1;
    static constexpr double kChangeAfterSeconds = 0.5;
    static constexpr float kChangeLift = 0.3f;
    static constexpr float kHintStartLeft = 0.2f;
    static constexpr double kHintSeconds = 1;
    static constexpr double kHintDelay = 0.4;

    // The customer's notes the box has taken for the current bill.
    static inline std::int32_t NoteCounter = 0;
    // The notes in the box: entry 0 shows a 1, entry 1 a 2, entry 2 a 5.
    std::vector<platform::ObjectRef> NotesInBox;
    platform::ObjectRef PurseBoxOn;
    platform::Ref<CashierCounter> CashierObj;
    platform::ObjectRef CloneChangeBack;
    platform::Ref<PurseTrigger> PurseObj;
    platform::ObjectRef MoneyBoxDialog;
    platform::ObjectRef Bill;
    platform::ObjectRef BillClone;
    platform::Vec2 BillSpawnPlace;
    platform::ObjectRef HandMoneyToBankIndication;
    platform::ObjectRef HandReturnMoneyToCustomer;

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter2D(platform::GameObject& other) override;
    // Lays out the change the till's TotalAmount holds (0 to 9), or prints the bill at once
    // when none is due; then puts the box notes away.
    void GivingChangeBack();

    const char* TypeName() const override { return "CollectCashTrigger"; }

private:
    // One run per object that enters the box.
    platform::Sequence TakeNote(platform::ObjectRef note);
    bool TryCount(platform::GameObject* note);
    bool PaysOutNow(bool countedNote);
    void MakeBoxNotesSolid();
    void LayChange(int change);
    void LayCopyOf(int entry, int change);
    void StartHint(int anchorEntry);
    void PutBoxNotesAway();
    platform::GameObject* BoxNote(int entry) const;

    bool paidWithoutNotes_ = false;
};
