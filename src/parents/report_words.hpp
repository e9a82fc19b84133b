#pragma once

#include <string>

#include "parents/play_report.hpp"

// The report put in words a parent reads at a glance.
namespace parents {

// "Presses 8 for 3", "Drops notes beside the box"; "" for a kind without words.
std::string SlipSentence(const std::string& what);
// One piece of advice for the child's most frequent slip with words.
std::string AdviceFor(const PlayReport& report);

// How a level went, by slips per try: few (under one), some (under three), many.
enum class SlipLevel { NotPlayed, Few, Some, Many };
SlipLevel SlipLevelOf(const LevelTally& tally);

}  // namespace parents
