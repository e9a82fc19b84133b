/*
 * Builds a line for each unanswered name and logs it unless the same line was logged before. One
 * set remembers what was logged, one list holds what nobody has taken yet.
 */
#include "platform/unknown_names.hpp"

#include <set>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"

namespace platform {
namespace {

std::set<std::string> g_logged;
std::vector<std::string> g_untaken;

// "Parent/Child" from the top-level object down.
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

}  // namespace

void ReportUnknownName(std::string_view kind, const GameObject& object, std::string_view name) {
    const std::string scene = Engine::HasCurrent() ? Engine::Current().sceneName() : "";
    std::string line = "unknown " + std::string(kind) + " \"" + std::string(name) + "\" for " +
                       PathOf(object) + " in scene " + scene;
    // The whole line is the key, so two objects with the same path in one scene share a single
    // report.
    if (!g_logged.insert(line).second) return;
    Log(line);
    g_untaken.push_back(std::move(line));
}

// Empties only the list: a taken line stays in g_logged and is not reported again until
// ForgetReportedUnknownNames.
std::vector<std::string> TakeReportedUnknownNames() {
    std::vector<std::string> taken;
    taken.swap(g_untaken);
    return taken;
}

void ForgetReportedUnknownNames() {
    g_logged.clear();
    g_untaken.clear();
}

}  // namespace platform
