#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

// Buttons and delayed calls name their handlers by string, so a misspelt name would otherwise
// do nothing without a word. Each name nobody answers to is logged once per scene, object and
// name, for example:
//   unknown message "BuyRobot" for TopBar/RobotBtn in scene CashierCounter
// kind is "message" or "delayed call"; the object is the one that was asked.
void ReportUnknownName(std::string_view kind, const GameObject& object, std::string_view name);

// The lines reported since they were last taken or forgotten; the test run fails a test that
// leaves any behind.
std::vector<std::string> TakeReportedUnknownNames();
// Forgets the reports, so the same name is logged again (a new game, a new test).
void ForgetReportedUnknownNames();

}  // namespace platform
