#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/object_switches.hpp"
#include "counter/cashier_counter.hpp"
#include "counter/counter_places.hpp"
#include "payment/products_drag.hpp"
#include "platform/engine.hpp"

// The calculator: a digit key shows its digit, plus adds the shown price to the total and brings
// the bag in, the tap on the customer lays the notes, and the total key works out the change.

namespace {

using platform::Ease;
using platform::LoopType;

using counter_places::kBagAtCounter;
constexpr float kNoteSpacing = 0.1f;

// The display read as a whole number of decimal digits, nothing before or after them; nothing
// when it holds no number (empty after clear, say) or one too large for the till.
std::optional<int> DisplayedNumber(const std::string& text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> CheckedSum(std::int64_t sum) {
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(sum);
}

// Which notes the customer lays for an amount w: how many, and which entry of Notes.
struct NoteBand {
    int count;
    std::size_t entry;
};

std::optional<NoteBand> NoteBandFor(int w) {
    if (w >= 1 && w <= 50) return NoteBand{w / 10, 3};
    if (w >= 51 && w <= 100) return NoteBand{w / 20, 4};
    if (w >= 101 && w <= 200) return NoteBand{w / 50, 5};
    return std::nullopt;
}

}  // namespace

std::array<const CashierCounter::ObjectRef*, 10> CashierCounter::DigitKeys() const {
    return {&key0, &key1, &key2, &key3, &key4, &key5, &key6, &key7, &key8, &key9};
}

// One press is one digit: the display shows it alone, and plus may add it.
void CashierCounter::PressDigit(int digit) {
    switches::ShowNumber(CalculatorBillText, digit);
    OfferPlus();
}

void CashierCounter::OfferPlus() {
    switches::SetButtonEnabled(keyplus, true);
    switches::SetAnimationPlaying(keyplus, true);
    StopDigitPulses();
}

void CashierCounter::StopDigitPulses() {
    const std::array<const ObjectRef*, 10> keys = DigitKeys();
    for (int d = 1; d <= 9; ++d) switches::SetAnimationPlaying(*keys[d], false);
}

void CashierCounter::KeyPress0() {
    switches::ShowText(CalculatorBillText, "0");
    switches::SetButtonEnabled(keyplus, true);
}
void CashierCounter::KeyPress1() {
    PressDigit(1);
}
void CashierCounter::KeyPress2() {
    PressDigit(2);
}
void CashierCounter::KeyPress3() {
    PressDigit(3);
}
void CashierCounter::KeyPress4() {
    PressDigit(4);
}
void CashierCounter::KeyPress5() {
    PressDigit(5);
}
void CashierCounter::KeyPress6() {
    PressDigit(6);
}
void CashierCounter::KeyPress7() {
    PressDigit(7);
}
void CashierCounter::KeyPress8() {
    PressDigit(8);
}
void CashierCounter::KeyPress9() {
    PressDigit(9);
}

void CashierCounter::KeyPressDot() {
    OfferPlus();
}

void CashierCounter::KeyPressClear() {
    switches::ShowText(CalculatorBillText, "");
    switches::SetButtonEnabled(keyplus, false);
}

platform::Sequence CashierCounter::KeyPressPlus() {
    switches::SetShown(EnterAmountandPlus, false);
    DisableDigitAndTotalKeys();
    AddDisplayedAmountToTotal();
    switches::ShowNumber(CalculatorBillText, TotalAmount);
    switches::ShowNumber(SmallMachinetxt, TotalAmount);
    switches::SetButtonEnabled(keyplus, false);
    switches::SetAnimationPlaying(keyplus, false);
    if (ShoppingBag)
        engine()
            .tweens()
            .MoveTo(*ShoppingBag, kBagAtCounter, 1)
            .SetEase(Ease::Linear)
            .SetLoop(LoopType::None)
            .SetDelay(0.01);
    co_await platform::WaitSeconds{1.1};
    switches::SetComponentEnabled<ProductsDrag>(CloneProduct, true);
    switches::SetColliderEnabled(CloneProduct, true);
    switches::SetColliderEnabled(ShoppingBag, true);
    switches::SetShown(HandProductToBagIndication, true);
}

// Dot, clear and plus can leave the display without a number (clear, dot, plus) or let the
// total double until it no longer fits (dot, plus again and again). Then plus adds nothing, so
// the total stays a whole number the till can hold.
void CashierCounter::AddDisplayedAmountToTotal() {
    if (!CalculatorBillText) return;
    const std::optional<int> shown = DisplayedNumber(CalculatorBillText->text());
    if (!shown) return;
    if (const std::optional<int> sum = CheckedSum(std::int64_t{TotalAmount} + *shown))
        TotalAmount = *sum;
}

void CashierCounter::DisableDigitAndTotalKeys() {
    for (const ObjectRef* key : DigitKeys()) switches::SetButtonEnabled(*key, false);
    switches::SetButtonEnabled(keyTotal, false);
    StopDigitPulses();
    switches::SetAnimationPlaying(keyTotal, false);
}

// An amount too close to the top of the range to be rounded up stays as it is.
int CashierCounter::RoundUp(int toRound) {
    const int r = toRound % 10;
    if (r == 0) return toRound;
    return CheckedSum(std::int64_t{toRound} + 10 - r).value_or(toRound);
}

void CashierCounter::ClickCustomer() {
    switches::SetShown(TapOnCustomer, false);
    switches::SetButtonEnabled(CloneCustomer, false);
    switches::SetShown(CustomerGivingCash, true);
    CustomerWillGive = RoundUp(TotalAmount);
    switches::ShowText(CustomerGave, "$" + std::to_string(CustomerWillGive));
    switches::SetShown(HandTotal, true);
    LayCustomerNotes();
    switches::SetButtonEnabled(keyTotal, true);
    switches::SetAnimationPlaying(keyTotal, true);
}

// The notes go down in a row, each a little to the right of the one before. Amounts outside the
// bands lay nothing and leave the number of notes the money box waits for as it was.
void CashierCounter::LayCustomerNotes() {
    const std::optional<NoteBand> band = NoteBandFor(CustomerWillGive);
    if (!band) return;
    NoOfNotesToSumbit = band->count;
    const bool haveTemplate = band->entry < Notes.size() && Notes[band->entry];
    for (int i = 0; i < band->count; ++i) {
        CashtoGivePlace.x += kNoteSpacing;
        if (haveTemplate) CloneNotes = Instantiate(*Notes[band->entry], CashtoGivePlace).ref();
    }
}

void CashierCounter::KeyPressTotal() {
    switches::SetShown(BalanceWord, true);
    if (CalculatorBalanceText) CalculatorBalanceText->gameObject().SetActive(true);
    CustomerGaveAmount = CustomerWillGive;
    // The change; a sum that cannot be subtracted within range leaves the total as it is.
    TotalAmount = CheckedSum(std::int64_t{CustomerWillGive} - TotalAmount).value_or(TotalAmount);
    switches::ShowNumber(CalculatorBalanceText, TotalAmount);
    switches::SetButtonEnabled(keyplus, false);
    switches::SetShown(MoneyBox, true);
    DisableDigitAndTotalKeys();
    switches::SetShown(HandTotal, false);
    switches::SetShown(HandMoneyToBankIndication, true);
}
