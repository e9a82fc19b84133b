/*
 * Holds the process's one currency, neutral until set.
 */
#include "money/current_currency.hpp"

#include "money/currency_choice.hpp"

namespace money {

namespace {
Currency& Current() {
    static Currency currency = Currency::Neutral;
    return currency;
}
}  // namespace

Currency CurrentCurrency() {
    return Current();
}

void SetCurrentCurrency(Currency currency) {
    Current() = currency;
}

void ResetCurrentCurrency() {
    // StartCurrency also replaces the remembered system wishes, which SetCurrentCurrency would
    // leave.
    StartCurrency("", "", {});
}

}  // namespace money
