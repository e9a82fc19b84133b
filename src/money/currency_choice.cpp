#include "money/currency_choice.hpp"

#include <algorithm>
#include <cctype>

#include "money/current_currency.hpp"
#include "platform/log.hpp"

namespace money {

namespace {
// Members of the euro area (Bulgaria since 2026, Croatia since 2023), and the places that pay
// in euros without being members: Andorra, Monaco, San Marino, the Vatican, Montenegro, Kosovo,
// and France's regions overseas.
constexpr const char* kEuroRegions[] = {"AT", "BE", "BG", "CY", "DE", "EE", "ES", "FI", "FR", "GR",
                                        "HR", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PT", "SI",
                                        "SK", "AD", "MC", "SM", "VA", "ME", "XK", "GF", "GP", "MQ",
                                        "RE", "YT", "PM", "BL", "MF", "AX", "EA", "IC"};
// The United States and its territories, and the countries whose money is its dollar.
constexpr const char* kDollarRegions[] = {"US", "PR", "GU", "VI", "AS", "MP", "UM", "EC",
                                          "SV", "PA", "TL", "FM", "MH", "PW", "BQ", "TC"};
// The United Kingdom ("UK" is what some systems write) and the Crown's islands.
constexpr const char* kPoundRegions[] = {"GB", "UK", "IM", "JE", "GG"};

template <std::size_t N>
bool Lists(const char* const (&list)[N], const std::string& region) {
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char* r) { return region == r; });
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::vector<std::string>& SystemWishesAtStart() {
    static std::vector<std::string> wishes;
    return wishes;
}
}  // namespace

std::string RegionPart(const std::string& wish) {
    // The tag ends at the encoding or the modifier: "sr_RS.UTF-8@latin".
    const std::string tag = wish.substr(0, wish.find_first_of(".@"));
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag) {
        if (c == '_' || c == '-') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    // After the language: a script of four letters may come first, then the region of two
    // letters or three digits.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p.size() == 2 && std::isalpha(static_cast<unsigned char>(p[0])) &&
            std::isalpha(static_cast<unsigned char>(p[1])))
            return Upper(p);
        if (p.size() == 3 && AllDigits(p)) return p;
        if (p.size() != 4) break;
    }
    return {};
}

Currency CurrencyOfRegion(const std::string& region) {
    if (Lists(kEuroRegions, region)) return Currency::Euro;
    if (Lists(kDollarRegions, region)) return Currency::Dollar;
    if (Lists(kPoundRegions, region)) return Currency::Pound;
    return Currency::Neutral;
}

Currency CurrencyOfWishes(const std::vector<std::string>& wishes) {
    for (const std::string& wish : wishes) {
        const std::string region = RegionPart(wish);
        if (!region.empty()) return CurrencyOfRegion(region);
    }
    return Currency::Neutral;
}

std::vector<std::string> MonetaryWishes(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const char* value = getenv(name);
        if (value && *value) return {value};
    }
    return {};
}

Currency StartCurrency(const std::string& asked, const std::string& grownUpsChoice,
                       const std::vector<std::string>& systemWishes) {
    SystemWishesAtStart() = systemWishes;
    Currency chosen = CurrencyOfWishes(systemWishes);
    if (auto choice = CurrencyFromCode(grownUpsChoice)) chosen = *choice;
    if (!asked.empty()) {
        if (auto flag = CurrencyFromCode(asked))
            chosen = *flag;
        else
            platform::Log("no currency " + asked + "; the game has neutral, euro, dollar, pound");
    }
    SetCurrentCurrency(chosen);
    return chosen;
}

Currency ChangeCurrency(const std::string& code) {
    const Currency chosen = CurrencyFromCode(code).value_or(SystemCurrency());
    SetCurrentCurrency(chosen);
    return chosen;
}

Currency SystemCurrency() {
    return CurrencyOfWishes(SystemWishesAtStart());
}

}  // namespace money
