#pragma once

#include <optional>
#include <string>
#include <vector>

// The money a child pays with at the till: the notes and coins of their own country, or the
// game's own neutral notes. Whatever the currency, the amounts and the rules of paying are the
// same; only the pictures and the sign change.
namespace money {

enum class Currency { Neutral, Euro, Dollar, Pound };

// Every currency, in the order the parents' corner offers them.
const std::vector<Currency>& AllCurrencies();

// The name the settings file keeps: "neutral", "euro", "dollar", "pound".
const char* CurrencyCode(Currency currency);
// The currency of a settings name; none for a name the game does not know.
std::optional<Currency> CurrencyFromCode(const std::string& code);

// The sign a child sees beside an amount: "€", "$", "£"; empty for the neutral money.
const char* SignOf(Currency currency);

}  // namespace money
