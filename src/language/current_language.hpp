#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "language/language_table.hpp"

// The language the game speaks and shows now, one for the whole process. Scenes read their
// words through it when they are built, so a change shows from the next scene on.
namespace language {

// The current table; English until something else is chosen.
const LanguageTable& Current();
const std::string& CurrentCode();
// Switches to a shipped language; false (and no change) for one the game does not have.
bool SetCurrent(const std::string& code);
// Back to English with no missing keys noted, for a fresh start (tests).
void ResetCurrent();

// The on-screen words for a key in the current language; English where the language lacks
// them, the key itself where even English does.
std::string Text(const std::string& key);
// "You tapped {n} times" with the number put in, in the form the number needs where the table
// gives forms ("you_tapped.one": "You tapped {n} time"; see plural_form.hpp).
std::string Text(const std::string& key, int number);
// "Play as {name}" with each "{mark}" of the list put in.
std::string Text(const std::string& key,
                 const std::vector<std::pair<std::string, std::string>>& fill);
// The keys looked up since the last reset that the current language did not have (English or
// the key itself stood in); a finished game leaves it empty in every language.
const std::set<std::string>& MissingKeys();

// The name of a goods picture ("milk_carton") as the current language calls it.
std::string GoodsName(const std::string& picture);

}  // namespace language
