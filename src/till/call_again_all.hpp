#pragma once

#include <cstdint>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"

class CashierCounter;
class PurseTrigger;

// The next-customer script, on an object that is off until a customer leaves. Switched on, it
// clears the values of the customer just served, counts the customer and removes them, then
// calls the next customer, reloads the shopping scene for the next shopping customer, or makes
// the level result: unlocks and stars, the win dialog with the coins, the saved progress.
// At the end it switches its own object off again.
class CallAgainAll : public platform::Cloneable<CallAgainAll, platform::Script> {
public:
    static constexpr double kRemoveCustomerAfterSeconds = 1.1;
    static constexpr double kDecideAfterSeconds = 0.1;
    // Serving pays: every customer of a finished level earns this many coins (a bag costs 10).
    static constexpr std::int32_t kCoinsPerCustomer = 15;

    platform::Ref<CashierCounter> CashierObj;
    std::vector<platform::ObjectRef> NotesInBox;
    platform::Ref<PurseTrigger> PurseObj;
    platform::Ref<platform::TextLabel> BalanceText;
    platform::ObjectRef BalanceWord;
    platform::Ref<platform::TextLabel> BillText;
    platform::ObjectRef WinDialog;
    platform::Ref<platform::TextLabel> TotalCoinsText;
    platform::Ref<platform::TextLabel> EarnedCoinsText;
    int EarnMoney = 0;
    // Customers served so far in the current cashier level.
    static inline std::int32_t CustomerCount = 0;
    platform::ObjectRef Star1, Star2, Star3;

    void OnEnable() override;
    void Start() override;
    // Reads the shopping-mode flag and changes nothing.
    void setFalse();

    const char* TypeName() const override { return "CallAgainAll"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    platform::Sequence Turnover();
    void GiveBoxNotesBackTheirTriggers();
    void ClearCalculator();
    void ClearCustomerValues();
    void SaveBags();
    bool TakeABreak();
    void RemoveCustomer();
    void MakeLevelResult();
    void RecordUnlockAndStars();
    void OpenNextCategoryAfterLevelTen();
    void ShowWinDialog();
    void SaveCoinsAndBags();
};
