#pragma once

#include <string>

// Which form of a counted word a language takes for a number: English says "1 time" but
// "2 times", Polish "1 raz", "2 razy", "5 razy" and "22 razy" but "12 razy", "5 dotknięć"...
// A table gives the forms a pattern needs as extra keys ("you_tapped.one"); the plain key is
// the form for every other number.
namespace language {

enum class PluralForm { One, Few, Many, Other };

// The form the language of that code takes for a whole number of things.
PluralForm PluralFormOf(const std::string& code, long number);
// "one", "few", "many" or "other": the ending of a table key for that form.
const char* PluralFormName(PluralForm form);

}  // namespace language
