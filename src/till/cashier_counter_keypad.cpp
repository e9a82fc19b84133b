#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/game_manager.hpp"
#include "core/object_switches.hpp"
#include "money/amount_text.hpp"
#include "parents/level_record.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "till/cashier_counter.hpp"
#include "till/counter_places.hpp"
#include "till/products_drag.hpp"
#include "voice/speaker.hpp"

// The calculator: a digit key shows its digit, plus adds the shown price to the total and brings
// the bag in, the tap on the customer lays the notes, and the total key works out the change.
// The voice says each digit as it is pressed, the total after plus and at the total key, and the
// amount the customer pays.

namespace {

using platform::Ease;
using platform::LoopType;

using counter_places::kBagAtCounter;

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

// The notes a customer pays with, largest first: entries of Notes and what each is worth.
struct NoteKind {
    std::size_t entry;
    int value;
};
constexpr std::array<NoteKind, 3> kPayingNotes{{{5, 50}, {4, 20}, {3, 10}}};

// Notes lie side by side with a finger's gap between them, three to a row, the next row below.
constexpr float kNoteGap = 0.3f;
constexpr int kNotesPerRow = 3;
constexpr float kNoteSpacingFromStart = 0.1f;
constexpr platform::Vec2 kNoteSizeWithoutPicture{1, 0.5f};

}  // namespace

std::array<const CashierCounter::ObjectRef*, 10> CashierCounter::DigitKeys() const {
    return {&key0, &key1, &key2, &key3, &key4, &key5, &key6, &key7, &key8, &key9};
}

// The key pressed by mistake shakes with the soft sound, and the right key's pulse grows.
// The parents' report keeps what kind of slip it was.
void CashierCounter::CountSlip(const std::string& kind, platform::GameObject* touched) {
    ++SlipsInLevel;
    parents::NoteSlip(kind);
    platform::GameObject* what = touched ? touched : GameManager::Instance().ButtonTag.get();
    if (what && platform::Engine::HasCurrent())
        platform::Engine::Current().pointer().Slip(platform::Engine::Current(), *what);
}

// One press is one digit: the price of the goods on the counter shows alone in the display and
// lets plus add it. Any other digit is a slip: the key shakes and the display keeps what it
// showed, so a child never reads a number that is not on the tag; the price key pulses again
// unless the price already stands there, ready for plus.
void CashierCounter::PressDigit(int digit) {
    voice::SayNumber(digit);
    if (priceDue_ != 0 && digit == priceDue_) {
        switches::ShowNumber(CalculatorBillText, digit);
        OfferPlus();
        return;
    }
    CountSlip(priceDue_ != 0 ? parents::WrongKeySlip(digit, priceDue_) : "key_early");
    if (!switches::ButtonEnabled(keyplus)) PulsePriceKey();
}

void CashierCounter::OfferPlus() {
    switches::SetButtonEnabled(keyplus, true);
    switches::SetAnimationPlaying(keyplus, true);
    StopDigitPulses();
}

void CashierCounter::WithdrawPlus() {
    switches::SetButtonEnabled(keyplus, false);
    switches::SetAnimationPlaying(keyplus, false);
}

void CashierCounter::StopDigitPulses() {
    const std::array<const ObjectRef*, 10> keys = DigitKeys();
    for (int d = 1; d <= 9; ++d) switches::SetAnimationPlaying(*keys[d], false);
}

void CashierCounter::PulsePriceKey() {
    if (priceDue_ < 1 || priceDue_ > 9) return;
    switches::SetAnimationPlaying(*DigitKeys()[priceDue_], true);
}

void CashierCounter::KeyPress0() {
    PressDigit(0);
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

// Prices are whole numbers: the dot has nothing to add, and it is a slip.
void CashierCounter::KeyPressDot() {
    CountSlip("dot");
}

// Clearing takes the keyed digit away; the price key pulses again while a price is due.
void CashierCounter::KeyPressClear() {
    CountSlip("clear");
    if (priceDue_ == 0) return;
    switches::ShowText(CalculatorBillText, "");
    WithdrawPlus();
    PulsePriceKey();
}

// Plus adds the price of the goods on the counter, once, and only when the display shows it;
// at any other moment it adds nothing and, as the dot, is a slip.
platform::Sequence CashierCounter::KeyPressPlus() {
    if (!DisplayHoldsPriceDue()) {
        CountSlip("plus");
        co_return;
    }
    TotalAmount += priceDue_;
    priceDue_ = 0;
    switches::SetShown(EnterAmountandPlus, false);
    DisableDigitAndTotalKeys();
    switches::ShowNumber(CalculatorBillText, TotalAmount);
    voice::SayNumber(TotalAmount);
    // The till's screen shows an amount with its sign; the calculator line keeps the digits as
    // they are keyed.
    switches::ShowText(SmallMachinetxt, money::AmountText(TotalAmount));
    WithdrawPlus();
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
    HelpWithRobot();
}

// The pointer layer has shaken a key that takes no presses; the slip is counted here.
void CashierCounter::PlusKeyTouched() {
    if (plusPressTaken_ == engine().pointer().presses()) return;
    ++SlipsInLevel;
    parents::NoteSlip("plus");
}

bool CashierCounter::DisplayHoldsPriceDue() const {
    if (priceDue_ == 0 || !CalculatorBillText) return false;
    const std::optional<int> shown = DisplayedNumber(CalculatorBillText->text());
    return shown && *shown == priceDue_;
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

// The customer pays once every good is keyed and bagged; a customer who has nothing to pay
// for does not ask for money.
void CashierCounter::ClickCustomer() {
    if (totalDue_ || TotalAmount <= 0 || CustomerWillGive != 0) return;
    switches::SetShown(TapOnCustomer, false);
    switches::SetButtonEnabled(CloneCustomer, false);
    switches::SetShown(CustomerGivingCash, true);
    CustomerWillGive = RoundUp(TotalAmount);
    switches::ShowText(CustomerGave, money::AmountText(CustomerWillGive));
    voice::SayNumber(CustomerWillGive);
    switches::SetShown(HandTotal, true);
    LayCustomerNotes();
    totalDue_ = true;
    switches::SetButtonEnabled(keyTotal, true);
    switches::SetAnimationPlaying(keyTotal, true);
}

// The fewest notes of 50, 20 and 10 that make the amount, largest first, laid side by side so a
// child can count them.
void CashierCounter::LayCustomerNotes() {
    NoOfNotesToSumbit = 0;
    int left = CustomerWillGive;
    const platform::Vec2 first = CashtoGivePlace;
    for (const NoteKind& kind : kPayingNotes) {
        for (; left >= kind.value; left -= kind.value) {
            const platform::Vec2 size = NoteSize();
            const int row = NoOfNotesToSumbit / kNotesPerRow;
            const int column = NoOfNotesToSumbit % kNotesPerRow;
            CashtoGivePlace = {first.x + kNoteSpacingFromStart + column * (size.x + kNoteGap),
                               first.y - row * (size.y + kNoteGap)};
            ++NoOfNotesToSumbit;
            if (kind.entry < Notes.size() && Notes[kind.entry])
                CloneNotes = Instantiate(*Notes[kind.entry], CashtoGivePlace).ref();
        }
    }
}

// The size of the customer's notes, read from their first template.
platform::Vec2 CashierCounter::NoteSize() const {
    for (const NoteKind& kind : kPayingNotes)
        if (kind.entry < Notes.size() && Notes[kind.entry])
            if (const auto* sprite = Notes[kind.entry]->Get<platform::Sprite>())
                return sprite->size;
    return kNoteSizeWithoutPicture;
}

// The total key works out the change once the customer has laid the notes, and only then.
void CashierCounter::KeyPressTotal() {
    if (!totalDue_) return;
    totalDue_ = false;
    switches::SetShown(BalanceWord, true);
    if (CalculatorBalanceText) CalculatorBalanceText->gameObject().SetActive(true);
    CustomerGaveAmount = CustomerWillGive;
    voice::SayNumber(TotalAmount);  // the total the display still shows
    // The change; a sum that cannot be subtracted within range leaves the total as it is.
    TotalAmount = CheckedSum(std::int64_t{CustomerWillGive} - TotalAmount).value_or(TotalAmount);
    switches::ShowText(CalculatorBalanceText, money::AmountText(TotalAmount));
    WithdrawPlus();
    switches::SetShown(MoneyBox, true);
    DisableDigitAndTotalKeys();
    switches::SetShown(HandTotal, false);
    switches::SetShown(HandMoneyToBankIndication, true);
}
