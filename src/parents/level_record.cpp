#include "parents/level_record.hpp"

#include <vector>

#include "parents/play_report.hpp"
#include "parents/profiles.hpp"
#include "platform/engine.hpp"

namespace parents {
namespace {

// A level's slips; a child mashing a key all level long still leaves a bounded list.
constexpr std::size_t kMaxSlipsKept = 500;

std::vector<std::string>& Slips() {
    static std::vector<std::string> slips;
    return slips;
}

void AddToReport(const Profile& profile, int category, int level, std::vector<std::string> slips) {
    PlayReport report = LoadReport(profile);
    AddLevelPlay(report, category, level, slips);
    SaveReport(profile, report);
}

}  // namespace

void StartLevelRecord() {
    Slips().clear();
}

void NoteSlip(const std::string& what) {
    if (Slips().size() < kMaxSlipsKept) Slips().push_back(what);
}

void FinishLevelRecord(int category, int level) {
    std::vector<std::string> slips = std::move(Slips());
    Slips().clear();
    const Profile profile = CurrentProfile();
    if (!platform::Engine::HasCurrent() || !platform::Engine::Current().frameUnderWay())
        return AddToReport(profile, category, level, std::move(slips));
    // The frame that saves the progress leaves the disk to it; the report follows after.
    platform::Engine::Current().AtQuietFrameEnd(
        [profile, category, level, slips = std::move(slips)]() mutable {
            AddToReport(profile, category, level, std::move(slips));
        });
}

void ForgetLevelRecord() {
    Slips().clear();
}

std::string WrongKeySlip(int pressed, int due) {
    return "key" + std::to_string(pressed) + "for" + std::to_string(due);
}

}  // namespace parents
