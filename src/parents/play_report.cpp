/*
 * Keeps a tally per level and per kind of slip, and stores it as JSON in the child's profile
 * folder. AddLevelPlay changes a report in memory only; a caller loads the report, adds the play
 * and saves it again. Text read back passes the same limits on names, levels and counts as new
 * plays do, and both paths end in KeepMostFrequent, so the slips come out sorted and limited in
 * number.
 */
#include "parents/play_report.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "parents/profiles.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace parents {
namespace {

using nlohmann::json;

constexpr std::int64_t kMaxCount = 1'000'000'000;

// Applied both when adding and when parsing, so a kind that was counted can be read back.
// "key8for3" passes; "Key 8" fails on the capital and the space.
bool IsSlipName(const std::string& what) {
    return !what.empty() && what.size() <= 24 && std::all_of(what.begin(), what.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::int64_t Capped(std::int64_t n) {
    return std::clamp<std::int64_t>(n, 0, kMaxCount);
}

// The most frequent first; a kind that falls off the end is the rarest one.
void KeepMostFrequent(std::vector<SlipTally>& slips) {
    // The stable sort keeps kinds with equal counts in their earlier order, so at the cut the one
    // listed first stays.
    std::stable_sort(slips.begin(), slips.end(),
                     [](const SlipTally& a, const SlipTally& b) { return a.count > b.count; });
    if (slips.size() > kMaxSlipKinds) slips.resize(kMaxSlipKinds);
}

// Returns -1 for a missing key, a value that is not an integer, or one outside 0 to kMaxCount. The
// range is tested as a double first, because a huge unsigned number could turn into a wrong value
// as int64.
std::int64_t CountIn(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return -1;
    const double value = it->get<double>();
    return value < 0 || value > static_cast<double>(kMaxCount) ? -1 : it->get<std::int64_t>();
}

}  // namespace

// Category and level count from one; others are ignored. The level's total takes every slip passed
// in, while the tally by kind takes only well-formed names: "key8for3" and "Key 8" add 2 to the
// level but one kind.
void AddLevelPlay(PlayReport& report, int category, int level,
                  const std::vector<std::string>& slips) {
    if (category < 1 || category > 3 || level < 1 || level > 10) return;
    auto it = std::find_if(report.levels.begin(), report.levels.end(), [&](const LevelTally& t) {
        return t.category == category && t.level == level;
    });
    if (it == report.levels.end()) {
        report.levels.push_back({category, level, 0, 0});
        std::sort(report.levels.begin(), report.levels.end(), [](const auto& a, const auto& b) {
            return std::pair(a.category, a.level) < std::pair(b.category, b.level);
        });
        // Adding and sorting move the entries, so the new one has to be searched for again before
        // it is used.
        it = std::find_if(report.levels.begin(), report.levels.end(), [&](const LevelTally& t) {
            return t.category == category && t.level == level;
        });
    }
    it->tries = Capped(it->tries + 1);
    it->slips = Capped(it->slips + static_cast<std::int64_t>(slips.size()));
    for (const std::string& what : slips) {
        if (!IsSlipName(what)) continue;
        auto slip = std::find_if(report.slips.begin(), report.slips.end(),
                                 [&](const SlipTally& s) { return s.what == what; });
        if (slip == report.slips.end())
            report.slips.push_back({what, 1});
        else
            slip->count = Capped(slip->count + 1);
    }
    // Trimming waits until the whole play is counted, so a new kind made three times competes with
    // 3 and not with 1.
    KeepMostFrequent(report.slips);
}

// A level without a record comes back with zero tries and slips, so callers need no separate test.
LevelTally TallyOf(const PlayReport& report, int category, int level) {
    for (const LevelTally& t : report.levels)
        if (t.category == category && t.level == level) return t;
    return {category, level, 0, 0};
}

std::string ReportToJson(const PlayReport& report) {
    json levels = json::array();
    for (const LevelTally& t : report.levels)
        levels.push_back(
            {{"category", t.category}, {"level", t.level}, {"tries", t.tries}, {"slips", t.slips}});
    json slips = json::array();
    for (const SlipTally& s : report.slips) slips.push_back({{"what", s.what}, {"count", s.count}});
    return json{{"levels", levels}, {"slips", slips}}.dump(2) + "\n";
}

// Unreadable text gives an empty report, but a bad entry is dropped alone and the others are kept.
PlayReport ParseReport(const std::string& text) {
    PlayReport report;
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return report;
    if (const auto levels = root.find("levels"); levels != root.end() && levels->is_array())
        for (const json& item : *levels) {
            if (!item.is_object()) continue;
            const std::int64_t category = CountIn(item, "category"), level = CountIn(item, "level");
            const std::int64_t tries = CountIn(item, "tries"), slips = CountIn(item, "slips");
            if (category < 1 || category > 3 || level < 1 || level > 10 || tries < 0 || slips < 0)
                continue;
            if (TallyOf(report, static_cast<int>(category), static_cast<int>(level)).tries > 0)
                continue;  // one record per level
            report.levels.push_back(
                {static_cast<int>(category), static_cast<int>(level), tries, slips});
        }
    if (const auto slips = root.find("slips"); slips != root.end() && slips->is_array())
        for (const json& item : *slips) {
            if (!item.is_object() || !item.contains("what") || !item["what"].is_string()) continue;
            const std::string what = item["what"].get<std::string>();
            const std::int64_t count = CountIn(item, "count");
            if (!IsSlipName(what) || count < 1) continue;
            // The first entry of a kind wins: "drop_notes" with 5 and later with 9 stays at 5.
            if (std::any_of(report.slips.begin(), report.slips.end(),
                            [&](const SlipTally& s) { return s.what == what; }))
                continue;
            report.slips.push_back({what, count});
        }
    KeepMostFrequent(report.slips);
    return report;
}

std::string ReportFile(const Profile& profile) {
    return platform::JoinPath(ProfileFolder(profile), kReportFileName);
}

PlayReport LoadReport(const Profile& profile) {
    const platform::FileReadResult file =
        platform::ReadWholeFile(ReportFile(profile), kMaxReportBytes);
    // A file that cannot be read counts as a report with no plays yet.
    if (file.status != platform::FileReadResult::Status::Ok) return {};
    return ParseReport(std::string(file.bytes.begin(), file.bytes.end()));
}

bool SaveReport(const Profile& profile, const PlayReport& report) {
    const std::string text = ReportToJson(report);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string error;
    const std::string path = ReportFile(profile);
    // The folder must exist before the write; if creating it fails, the write is skipped and error
    // holds that first reason.
    if (platform::CreateFolders(platform::ParentFolder(path), &error) &&
        platform::WriteFileAtomically(path, {bytes, text.size()}, &error))
        return true;
    platform::Log("Report not written: " + error);
    return false;
}

}  // namespace parents
