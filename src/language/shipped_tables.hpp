#pragma once

#include <string>
#include <vector>

#include "language/language_table.hpp"

// The languages the game ships with. Their tables are compiled in from assets/lang/ by the
// build, so the desktop, the browser and the tests all read the same words without files.
namespace language {

inline constexpr const char* kFallbackLanguage = "en";

struct EmbeddedTable {
    const char* code;
    const char* json;
};
// The tables' texts, in the order of their codes (made by the build).
const std::vector<EmbeddedTable>& EmbeddedTables();

// The codes of the shipped languages, "de", "en", ...
std::vector<std::string> ShippedLanguages();
// A shipped language's table, read once; nullptr for a language the game does not have.
const LanguageTable* ShippedTable(const std::string& code);
// A language's own name for itself ("Deutsch"), as its table gives it; the code itself for a
// language the game does not have or a table without a name.
std::string LanguageName(const std::string& code);
// The problems found in a shipped table when it was read (for the tests of the tables).
const std::vector<std::string>& ShippedTableProblems(const std::string& code);

}  // namespace language
