/*
 * Picks the plural form from the language code and the size of the number; a code without a rule
 * of its own gets one for 1 and other for the rest.
 */
#include "language/plural_form.hpp"

#include <cstdlib>

namespace language {
namespace {

// Slavic counting: 1; 2-4 and 22-24, 32-34... but not 12-14; everything else.
PluralForm Polish(long n) {
    const long lastDigit = n % 10;
    const long lastTwo = n % 100;
    // Only 1 itself is One: 21 gives Many. 22 gives Few, while 12 and 112 are held back by their
    // last two digits.
    if (n == 1) return PluralForm::One;
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

}  // namespace

PluralForm PluralFormOf(const std::string& code, long number) {
    // The sign does not matter: -1 takes the form of 1.
    const long n = std::labs(number);
    if (code == "pl") return Polish(n);
    // French and Brazilian Portuguese count 0 like 1 ("0 fois", "0 vez").
    if (code == "fr" || code == "pt") return n <= 1 ? PluralForm::One : PluralForm::Other;
    return n == 1 ? PluralForm::One : PluralForm::Other;
}

const char* PluralFormName(PluralForm form) {
    switch (form) {
        case PluralForm::One:
            return "one";
        case PluralForm::Few:
            return "few";
        case PluralForm::Many:
            return "many";
        default:
            return "other";
    }
}

}  // namespace language
