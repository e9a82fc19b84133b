/*
 * Reduces locale strings to language codes and takes the first one that is shipped. StartLanguage
 * stores the system's wishes, and SystemLanguage and ChangeChoice read them later; before a start
 * they find an empty list and fall back to English unless a shipped code is given.
 */
#include "language/language_choice.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "language/shipped_tables.hpp"
#include "platform/log.hpp"

namespace language {

// Reads letters up to the first other character and lowers them: "pt-BR" gives "pt", and "C.UTF-8"
// gives "c", which then counts as no wish.
std::string LanguagePart(const std::string& wish) {
    std::string part;
    for (char c : wish) {
        // The cast is needed because isalpha is undefined for negative char values, which bytes of
        // non-ASCII text can be.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (part == "c" || part == "posix") return {};
    return part;
}

std::string ChooseLanguage(const std::vector<std::string>& wishes) {
    const std::vector<std::string> shipped = ShippedLanguages();
    for (const std::string& wish : wishes) {
        const std::string part = LanguagePart(wish);
        if (std::find(shipped.begin(), shipped.end(), part) != shipped.end()) return part;
    }
    return kFallbackLanguage;
}

std::vector<std::string> LocaleWishes(const std::function<const char*(const char*)>& getenv) {
    auto value = [&](const char* name) {
        const char* v = getenv(name);
        return std::string(v ? v : "");
    };
    std::vector<std::string> wishes;
    // The C library reads LANGUAGE only when the locale itself is not "C".
    const std::string locale = !value("LC_ALL").empty()        ? value("LC_ALL")
                               : !value("LC_MESSAGES").empty() ? value("LC_MESSAGES")
                                                               : value("LANG");
    // With LANGUAGE "fr:de" and LANG "pl_PL.UTF-8" the wishes are "fr", "de", "pl_PL.UTF-8". With
    // LANG "C" the list is skipped.
    if (!LanguagePart(locale).empty()) {
        std::stringstream list(value("LANGUAGE"));
        for (std::string item; std::getline(list, item, ':');)
            if (!item.empty()) wishes.push_back(item);
    }
    if (!locale.empty()) wishes.push_back(locale);
    return wishes;
}

namespace {
std::vector<std::string>& SystemWishesAtStart() {
    static std::vector<std::string> wishes;
    return wishes;
}
}  // namespace

std::string StartLanguage(const std::string& asked, const std::vector<std::string>& systemWishes) {
    SystemWishesAtStart() = systemWishes;
    std::vector<std::string> wishes;
    if (!asked.empty()) {
        // An unknown language is only logged. It still joins the wishes below, where
        // ChooseLanguage passes over it to the next one.
        if (!ShippedTable(LanguagePart(asked)))
            platform::Log("no language " + asked + "; the game speaks " + [] {
                std::string list;
                for (const std::string& code : ShippedLanguages())
                    list += (list.empty() ? "" : ", ") + code;
                return list;
            }());
        wishes.push_back(asked);
    }
    const std::string& grownUpsChoice = parents::CurrentSettings().language;
    if (!grownUpsChoice.empty()) wishes.push_back(grownUpsChoice);
    wishes.insert(wishes.end(), systemWishes.begin(), systemWishes.end());
    const std::string code = ChooseLanguage(wishes);
    // The code comes from the shipped list or is the fallback. Should the fallback have no table,
    // SetCurrent changes nothing.
    SetCurrent(code);
    return code;
}

std::string SystemLanguage() {
    return ChooseLanguage(SystemWishesAtStart());
}

void ResetSystemWishes() {
    SystemWishesAtStart().clear();
}

std::string ChangeChoice(const std::string& code) {
    // Works on a copy: the new choice goes in front for this call only, so a later "" still yields
    // the system's language. The settings are not written here.
    std::vector<std::string> wishes = SystemWishesAtStart();
    if (!code.empty()) wishes.insert(wishes.begin(), code);
    const std::string chosen = ChooseLanguage(wishes);
    SetCurrent(chosen);
    return chosen;
}

}  // namespace language
