#pragma once

#include <map>
#include <string>
#include <vector>

// One language's words, read from its table (assets/lang/CODE.json), which a translator edits
// without touching the code: what the screen shows, the prompts the voice says, the goods'
// names and the numbers 0 to 100 as the language says them.
namespace language {

inline constexpr int kHighestNumber = 100;

struct LanguageTable {
    std::string code;                            // "de"
    std::string name;                            // the language's own name for itself, "Deutsch"
    std::map<std::string, std::string> text;     // on-screen words by key ("pick_a_game")
    std::map<std::string, std::string> prompts;  // spoken prompts by step ("customer")
    std::map<std::string, std::string> goods;    // by picture name ("milk_carton")
    std::vector<std::string> numbers;            // 0 to kHighestNumber
    std::string back;                            // the change handed back: "{n} back"
    // For the voice only: written words and the form the synthesizer reads right ("plus":
    // "plusse"); scripts/make_voices.py puts them in. Optional.
    std::map<std::string, std::string> spoken;
};

struct TableParseResult {
    LanguageTable table;
    std::vector<std::string> problems;  // what was missing or unusable; empty when all is well
};
// Reads a table from its JSON text. Whatever is unusable is left out and listed in problems.
TableParseResult ParseLanguageTable(const std::string& jsonText);

// The pattern with "{n}" replaced by the number's text ("You tapped {n} times").
std::string WithNumber(const std::string& pattern, const std::string& number);

}  // namespace language
