#include "money/amount_text.hpp"

#include "language/current_language.hpp"
#include "money/current_currency.hpp"

namespace money {

namespace {
// Languages that write the sign before the number. A new language writes it after until it is
// listed here.
constexpr const char* kSignBefore[] = {"en"};
}  // namespace

SignPlace SignPlaceIn(const std::string& languageCode) {
    for (const char* code : kSignBefore)
        if (languageCode == code) return SignPlace::Before;
    return SignPlace::After;
}

std::string AmountText(Currency currency, long long amount, const std::string& languageCode) {
    const std::string number = std::to_string(amount);
    const std::string sign = SignOf(currency);
    if (sign.empty()) return number;
    // A no-break space, so that a line never parts the number from its sign.
    if (SignPlaceIn(languageCode) == SignPlace::After) return number + "\u00a0" + sign;
    return sign + number;
}

std::string AmountText(long long amount) {
    return AmountText(CurrentCurrency(), amount, language::CurrentCode());
}

}  // namespace money
