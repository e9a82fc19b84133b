#include "parents/level_record.hpp"

#include <vector>

#include "core/save_writer.hpp"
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

// The report is written by the save writer, after the level's save, so the frame that ends a
// level never waits for the disk; outside a frame it is on the disk when this returns.
void AddToReport(const Profile& profile, int category, int level, std::vector<std::string> slips) {
    SaveWriter& writer = SaveWriter::Files();
    if (writer.Writing(ReportFile(profile))) writer.Flush();  // read what the last level wrote
    PlayReport report = LoadReport(profile);
    AddLevelPlay(report, category, level, slips);
    writer.Submit(ReportFile(profile), [profile, report] { SaveReport(profile, report); });
    if (!platform::Engine::HasCurrent() || !platform::Engine::Current().frameUnderWay())
        writer.Flush();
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
    AddToReport(profile, category, level, std::move(slips));
}

void ForgetLevelRecord() {
    Slips().clear();
}

std::string WrongKeySlip(int pressed, int due) {
    return "key" + std::to_string(pressed) + "for" + std::to_string(due);
}

}  // namespace parents
