/*
 * Steps through the currency codes on each "NextCurrency" message, makes the new choice current,
 * saves it and redraws the label. The settings hold the code, which may be "", while the label
 * takes its sign and name from the current currency.
 */
#include "parents/currency_row.hpp"

#include <algorithm>

#include "core/object_switches.hpp"
#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "money/currency_choice.hpp"
#include "money/current_currency.hpp"

namespace parents {
const std::vector<std::string>& CurrencyChoices() {
    static const std::vector<std::string> codes = [] {
        // The order is the button's: "", "neutral", "euro", "dollar", "pound".
        std::vector<std::string> all = {""};
        for (money::Currency currency : money::AllCurrencies())
            all.push_back(money::CurrencyCode(currency));
        return all;
    }();
    return codes;
}
}  // namespace parents

namespace {
// "€ Euro": the sign a parent knows at a glance, then the name in the game's language.
std::string CurrencyName(money::Currency currency) {
    const std::string sign = money::SignOf(currency);
    const std::string name =
        language::Text(std::string("currency_") + money::CurrencyCode(currency));
    return sign.empty() ? name : sign + " " + name;
}
}  // namespace

void CurrencyRow::Show() {
    const std::string& chosen = parents::CurrentSettings().currency;
    const money::Currency currency = money::CurrentCurrency();
    const std::string shown = CurrencyName(currency);
    // With "" chosen and the euro current, "€ Euro" is put into the corner_money_auto text; with
    // "euro" chosen it stands alone.
    switches::ShowText(
        name, chosen.empty() ? language::Text("corner_money_auto", {{"name", shown}}) : shown);
}

void CurrencyRow::NextCurrency() {
    const auto& codes = parents::CurrencyChoices();
    std::string& chosen = parents::CurrentSettings().currency;
    auto it = std::find(codes.begin(), codes.end(), chosen);
    // "dollar" goes on to "pound"; after "pound", or from a code not in the list, it starts again
    // at "".
    chosen = (it == codes.end() || it + 1 == codes.end()) ? codes.front() : *(it + 1);
    // Must come before Show, which reads the current currency.
    money::ChangeCurrency(chosen);
    parents::SaveCurrentSettings();
    Show();
}

void CurrencyRow::Messages(platform::MessageTable& t) {
    t.On("NextCurrency", [this] { NextCurrency(); });
}
