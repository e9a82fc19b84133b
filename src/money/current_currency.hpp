#pragma once

#include "money/currency.hpp"

// The currency of the whole process. Scenes read it when they are built, so a change shows
// from the next scene on.
namespace money {

Currency CurrentCurrency();
void SetCurrentCurrency(Currency currency);
// Back to the neutral money and no system wishes, for a fresh start (tests).
void ResetCurrentCurrency();

}  // namespace money
