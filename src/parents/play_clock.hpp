#pragma once

#include <string>

#include "platform/engine.hpp"
#include "platform/script.hpp"

// Counts the playing child's time on a object kept across scene loads, keeps it in the settings
// file every half minute, and sends the child to the break screen once the daily play time is
// used up: at once on a menu, or when a scene starts; at the till only after the customer there
// has been served (the till asks BreakIsDue itself).
class PlayClock : public platform::Cloneable<PlayClock, platform::Script> {
public:
    static constexpr const char* kBreakScene = "TimeForABreak";
    static constexpr double kSaveEverySeconds = 30;

    void Update() override;
    void OnDestroy() override;

    const char* TypeName() const override { return "PlayClock"; }

private:
    platform::Scene* lastScene_ = nullptr;
    std::string lastSceneName_;
    double unsaved_ = 0;
};

// Creates the clock once per engine; later calls do nothing.
void EnsurePlayClock(platform::Engine& engine);

// Whether the scene is a grown-ups' screen or the break, where no play time counts.
bool IsRestScene(const std::string& sceneName);
