#pragma once

#include <functional>
#include <string>
#include <vector>

// Which language to take: the first wish the game can answer, English when none.
namespace language {

// A wish is a locale or language tag as systems and browsers write them: "de_DE.UTF-8",
// "pt-BR", "fr", "sr_RS@latin". Only the language part counts; "C" and "POSIX" wish nothing.
std::string LanguagePart(const std::string& wish);

// The first shipped language among the wishes, most wanted first; English when none fits.
std::string ChooseLanguage(const std::vector<std::string>& wishes);

// The desktop's wishes from its locale variables, in the order the C library weighs them for
// messages: LANGUAGE (a colon list), LC_ALL, LC_MESSAGES, LANG. getenv reads one variable
// (nullptr when unset).
std::vector<std::string> LocaleWishes(const std::function<const char*(const char*)>& getenv);

// The language a start of the game takes: the one asked for (a --language flag or a page
// option; empty: none), else the grown-up's choice in the settings file, else the system's
// wishes, else English. It becomes the current language and is returned.
std::string StartLanguage(const std::string& asked, const std::vector<std::string>& systemWishes);

// The language the system's wishes of the start choose, which "" in the settings stands for.
std::string SystemLanguage();
// Forgets the system's wishes of the start, as before any start (tests).
void ResetSystemWishes();

// A grown-up chose another language while the game runs ("" for the system's): it becomes the
// current one, the system's wishes of the start standing in for "". The next scene shows it.
std::string ChangeChoice(const std::string& code);

}  // namespace language
