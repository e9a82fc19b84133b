#pragma once

#include <cstdint>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/vec.hpp"
#include "till/counter_places.hpp"

class CashierCounter;

// The customer's purse. It takes and counts the change notes, then the bill, and nothing else. The
// last change note prints the bill; the bill sends the customer away, uses up one bag and switches
// on the next-customer object.
class PurseTrigger : public platform::Cloneable<PurseTrigger, platform::Script> {
public:
    static constexpr platform::Vec2 kBillPlace = counter_places::kBillPlace;
    static constexpr platform::Vec3 kChangeHandPark{counter_places::kChangeHandPark};
    static constexpr float kTimerPanelOutX = -615;
    static constexpr double kTimerPanelSeconds = 0.1;
    static constexpr double kLeaveAfterSeconds = 1;
    static constexpr platform::Vec2 kCustomerExit{12.56f, -0.65f};
    static constexpr double kWalkOutSeconds = 1;
    static constexpr double kWalkOutDelay = 0.02;
    static constexpr platform::Vec2 kFirstNotePlace = counter_places::kFirstNotePlace;
    static constexpr double kBillStepSeconds = 0.5;
    // The tags of the change notes and of the bill, the only things the purse takes.
    static constexpr const char* kChangeTag = "Change";
    static constexpr const char* kBillTag = "Bill";

    int CountNotes = 0;
    // Change notes the current customer is to receive; the money box sets it.
    static inline std::int32_t NoteGiveCount = 0;
    platform::ObjectRef MoneyBoxDialog;
    platform::ObjectRef Bill;
    platform::ObjectRef BillClone;
    platform::Vec2 BillSpawnPlace;
    platform::Ref<CashierCounter> CashierObj;
    platform::ObjectRef AgainWork;
    platform::ObjectRef HandBillToCustomer;
    platform::ObjectRef HandReturnMoney;

    void Start() override;
    void OnTriggerEnter2D(platform::GameObject& other) override;
    // Prints the bill: the money box closes, the bill appears and becomes draggable.
    void GentrateBil();

    const char* TypeName() const override { return "PurseTrigger"; }

private:
    bool Belongs(const platform::GameObject& other) const;
    // One run per object that enters the purse.
    platform::Sequence TakeIntoPurse(platform::ObjectRef received);
    platform::Sequence PrintBill();
    void ParkChangeHand();
    void CloseForCustomer();
    void SendCustomerAway();
    void WalkCustomerOut();
    void UseUpBag();
};
