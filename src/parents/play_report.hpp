#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.hpp"

// What the game saw a child do, for the parents' corner: per level how often it was played to
// its end and how many slips it took, and which slips came most. Each child has a small JSON file
// "report.json" in their folder, beside the save, never in the save's layout. Its size is
// bounded: one record per level, and the slips table keeps its most frequent kinds.
namespace parents {

// One level's tally: category 1 to 3, level 1 to 10.
struct LevelTally {
    int category = 0;
    int level = 0;
    std::int64_t tries = 0;
    std::int64_t slips = 0;
    bool operator==(const LevelTally&) const = default;
};

// One kind of slip and how often it came: "key8for3", "dot", "clear", "plus", "drop_notes",
// "drop_goods", "drop_bill", "drop_money".
struct SlipTally {
    std::string what;
    std::int64_t count = 0;
    bool operator==(const SlipTally&) const = default;
};

struct PlayReport {
    std::vector<LevelTally> levels;  // at most 30, one per level
    std::vector<SlipTally> slips;    // at most kMaxSlipKinds, the most frequent first
    bool operator==(const PlayReport&) const = default;
};

inline constexpr std::size_t kMaxSlipKinds = 24;
inline constexpr std::size_t kMaxReportBytes = 16 * 1024;
inline constexpr const char* kReportFileName = "report.json";

// Adds one finished play of a level with the slips it had.
void AddLevelPlay(PlayReport& report, int category, int level,
                  const std::vector<std::string>& slips);
// The tally of a level; zeros when it was never finished.
LevelTally TallyOf(const PlayReport& report, int category, int level);

std::string ReportToJson(const PlayReport& report);
// Reads the file's text; entries that are not usable are left out.
PlayReport ParseReport(const std::string& text);

std::string ReportFile(const Profile& profile);
// The child's report as the file holds it; empty when there is none or it cannot be read.
PlayReport LoadReport(const Profile& profile);
// Writes it atomically; false, with a log line, when it could not.
bool SaveReport(const Profile& profile, const PlayReport& report);

}  // namespace parents
