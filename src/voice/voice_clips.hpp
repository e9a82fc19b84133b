#pragma once

#include <string>
#include <vector>

// The names of the spoken clips, one set per language under "voices/CODE/": the numbers 0 to
// 100, the change handed back for 0 to 9 ("three back"), a prompt for each step of play, each
// good's name, and the one line of the screens that have one (kSpokenLines).
// scripts/make_voices.py makes them from the language tables.
namespace voice {

inline constexpr int kHighestChange = 9;

// Clips of the current language; empty for a number the game has no clip for.
std::string NumberClip(int number);
std::string BackClip(int change);
std::string PromptClip(const std::string& step);
// A good by its picture's name ("milk_carton", "goods/milk_carton"); empty for one the
// language's table does not name.
std::string GoodsClip(const std::string& picture);
// The line of a screen, by its key in the table's words ("break_time").
std::string LineClip(const std::string& key);

// The screens' lines that are spoken: the break screen, the exit question, the child picker.
// Nothing of the grown-up gate is ever spoken: a spoken question would help a child through.
inline constexpr const char* kSpokenLines[] = {"break_time", "leave_the_shop", "who_is_playing"};

// Whether the clip says a number (a number, the change handed back): such a clip is heard to
// its end.
bool CarriesNumber(const std::string& clip);

// Every clip a language has: what the tests check and what the browser fetches ahead.
std::vector<std::string> AllClips(const std::string& languageCode);

}  // namespace voice
