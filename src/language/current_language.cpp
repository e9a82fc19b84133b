/*
 * Looks words up in the chosen table, then in English, and hands back the key itself when both
 * lack it. The chosen table and the set of missed keys live in function-local statics shared by
 * the whole process. The lookups with a number or a fill list start from the plain one, so a key
 * they miss is noted as well.
 */
#include "language/current_language.hpp"

#include "language/plural_form.hpp"
#include "language/shipped_tables.hpp"

namespace language {
namespace {

// The empty table stands in when no English is shipped, so Current() has something to refer to and
// lookups end at the key.
const LanguageTable& English() {
    static const LanguageTable empty{kFallbackLanguage, "English", {}, {}, {}, {}, "{n}", {}};
    const LanguageTable* english = ShippedTable(kFallbackLanguage);
    return english ? *english : empty;
}

// Returns the pointer by reference, so SetCurrent and ResetCurrent assign through the call. Null
// means English.
const LanguageTable*& Chosen() {
    static const LanguageTable* chosen = nullptr;
    return chosen;
}

std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}

std::string LookUp(const std::map<std::string, std::string> LanguageTable::*words,
                   const std::string& key) {
    for (const LanguageTable* table : {&Current(), &English()}) {
        const auto it = (table->*words).find(key);
        if (it != (table->*words).end()) return it->second;
        // Noted before English is tried, so a key that English does answer still counts as
        // missing. While English is current, both rounds search the same table, and the set keeps
        // the key once.
        Missing().insert(key);
    }
    return key;
}

}  // namespace

const LanguageTable& Current() {
    const LanguageTable* chosen = Chosen();
    return chosen ? *chosen : English();
}

const std::string& CurrentCode() {
    return Current().code;
}

bool SetCurrent(const std::string& code) {
    const LanguageTable* table = ShippedTable(code);
    if (!table) return false;
    Chosen() = table;
    return true;
}

void ResetCurrent() {
    Chosen() = nullptr;
    Missing().clear();
}

const std::set<std::string>& MissingKeys() {
    return Missing();
}

std::string Text(const std::string& key) {
    return LookUp(&LanguageTable::text, key);
}

std::string Text(const std::string& key, int number) {
    // The form the number needs where the table that has the key gives one ("you_tapped.one").
    const std::string pattern = Text(key);
    // The plural rule must belong to the table that supplied the words: when Polish lacks the key,
    // the English pattern takes the English form. For Polish and 22 the key tried is
    // "you_tapped.few". An absent form falls back to the plain pattern and is not noted as
    // missing.
    for (const LanguageTable* table : {&Current(), &English()}) {
        if (!table->text.count(key)) continue;
        const auto form =
            table->text.find(key + "." + PluralFormName(PluralFormOf(table->code, number)));
        return WithNumber(form != table->text.end() ? form->second : pattern,
                          std::to_string(number));
    }
    return WithNumber(pattern, std::to_string(number));
}

std::string Text(const std::string& key,
                 const std::vector<std::pair<std::string, std::string>>& fill) {
    std::string text = Text(key);
    for (const auto& [mark, value] : fill) {
        const std::string placed = "{" + mark + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop forever.
        for (std::size_t at = text.find(placed); at != std::string::npos;
             at = text.find(placed, at + value.size()))
            text.replace(at, placed.size(), value);
    }
    return text;
}

std::string GoodsName(const std::string& picture) {
    return LookUp(&LanguageTable::goods, picture);
}

}  // namespace language
