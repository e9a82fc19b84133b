/*
 * Ties each currency to its settings code and its sign in one table. The lookups and the list of
 * currencies read that table, so a new currency needs a row here.
 */
#include "money/currency.hpp"

namespace money {

namespace {
struct CurrencyNames {
    Currency currency;
    const char* code;
    const char* sign;
};
constexpr CurrencyNames kNames[] = {
    {Currency::Neutral, "neutral", ""},
    {Currency::Euro, "euro", "€"},
    {Currency::Dollar, "dollar", "$"},
    {Currency::Pound, "pound", "£"},
};

const CurrencyNames& NamesOf(Currency currency) {
    for (const CurrencyNames& names : kNames)
        if (names.currency == currency) return names;
    // A value without a row gets the first one, so the neutral money must stay on top.
    return kNames[0];
}
}  // namespace

const std::vector<Currency>& AllCurrencies() {
    // Built once, on the first call, in table order.
    static const std::vector<Currency> all = [] {
        std::vector<Currency> list;
        for (const CurrencyNames& names : kNames) list.push_back(names.currency);
        return list;
    }();
    return all;
}

const char* CurrencyCode(Currency currency) {
    return NamesOf(currency).code;
}

std::optional<Currency> CurrencyFromCode(const std::string& code) {
    // The match is exact: "euro" is found, "Euro" gives none.
    for (const CurrencyNames& names : kNames)
        if (code == names.code) return names.currency;
    return std::nullopt;
}

const char* SignOf(Currency currency) {
    return NamesOf(currency).sign;
}

}  // namespace money
