/*
 * Update notes the scene, leaves at once on rest scenes, then adds the frame's time, saves when
 * due and last tests for the break. The scene is remembered before that early return, so coming
 * back from a rest scene counts as a scene start. OnDestroy saves time not yet written.
 */
#include "parents/play_clock.hpp"

#include "core/settings.hpp"
#include "parents/play_time.hpp"

namespace {
// The scenes where a customer may be at the till; there the break waits for the customer.
bool IsTillScene(const std::string& name) {
    return name == "CashierCounter" || name == "Category2" || name == "Category3";
}
}  // namespace

bool IsRestScene(const std::string& name) {
    return name == PlayClock::kBreakScene || name == "ParentsCorner" || name == "ProfilePicker";
}

void PlayClock::Update() {
    const std::string& scene = engine().sceneName();
    // Both are compared because either can repeat: reloading a scene keeps the name, and a new
    // scene may be given the old one's address.
    const bool sceneJustStarted = &engine().scene() != lastScene_ || scene != lastSceneName_;
    lastScene_ = &engine().scene();
    lastSceneName_ = scene;
    if (IsRestScene(scene)) return;

    const double dt = engine().time().unscaledDeltaTime;
    parents::AddPlayTime(dt);
    unsaved_ += dt;
    if (unsaved_ >= kSaveEverySeconds) {
        unsaved_ = 0;
        parents::SaveCurrentSettings();
    }
    if (parents::BreakIsDue() && (sceneJustStarted || !IsTillScene(scene))) {
        parents::SaveCurrentSettings();
        engine().LoadScene(kBreakScene);
    }
}

void PlayClock::OnDestroy() {
    if (unsaved_ > 0) parents::SaveCurrentSettings();
}

void EnsurePlayClock(platform::Engine& engine) {
    bool found = false;
    engine.ForEachObject([&](platform::GameObject& o) { found = found || o.Get<PlayClock>(); });
    if (found) return;
    platform::GameObject& clock = engine.scene().Create("PlayClock");
    clock.Add<PlayClock>();
    engine.KeepAcrossLoads(clock);
}
