#pragma once

#include <string>

#include "money/currency.hpp"

// An amount as a child sees it on a price tag or a display, with the sign where the language
// writes it: "3 €" in German, French and most of Europe, "€3" in English, "$3", "£3". The voice
// says the number only.
namespace money {

enum class SignPlace { Before, After };

// Where a language writes a currency sign: English before the number, touching it; the other
// languages the game speaks after it, past a space.
SignPlace SignPlaceIn(const std::string& languageCode);

std::string AmountText(Currency currency, long long amount, const std::string& languageCode);
// In the current currency and language.
std::string AmountText(long long amount);

}  // namespace money
