#pragma once

#include <string>
#include <vector>

// The names of the spoken clips, one set per language under "voices/CODE/": the numbers 0 to
// 100, the change handed back for 0 to 9 ("three back"), and a prompt for each step of play.
// scripts/make_voices.py makes them from the language tables.
namespace voice {

inline constexpr int kHighestChange = 9;

// Clips of the current language; empty for a number the game has no clip for.
std::string NumberClip(int number);
std::string BackClip(int change);
std::string PromptClip(const std::string& step);

// Every clip a language has: what the tests check and what the browser fetches ahead.
std::vector<std::string> AllClips(const std::string& languageCode);

}  // namespace voice
