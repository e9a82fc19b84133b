/*
 * Plays the game by itself, sending pointer events to the engine as a finger would. When no
 * gesture is pending, Update lets Decide try the rules in order; the winning rule fills planned_
 * through Tap or Drag, and SendNextStep then plays it out one event per frame. A reaction pause
 * precedes each gesture and a thinking pause follows it, both in unscaled time, so a paused or
 * slowed game does not stop the bot.
 */
#include "app/bot/till_bot.hpp"

#include "app/autoplay_hook.hpp"
#include "app/bot/counter_rules.hpp"
#include "app/bot/menu_rules.hpp"
#include "app/bot/shop_rules.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"

namespace {
using Kind = platform::PointerInput::Kind;

// A finger does not move in a straight line at one speed: it starts and ends slowly.
float EaseInOut(float t) {
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1, but 0.25 to only 0.156, which makes the start slow.
    return t * t * (3 - 2 * t);
}
}  // namespace

TillBot::TillBot() : rules_(CounterRules()) {
    AddShopRules(*this);
    AddMenuRules(*this);
}

TillBot& TillBot::Attach(platform::Engine& engine) {
    platform::GameObject& holder = engine.scene().Create("TillBot");
    // The holder has to outlive scene changes, or the bot would vanish with the first scene
    // loaded.
    engine.KeepAcrossLoads(holder);
    return holder.Add<TillBot>();
}

void TillBot::Update() {
    // A pending gesture is finished before any rule is asked again, so a press is not left without
    // its release.
    if (nextStep_ < planned_.size()) {
        if (engine().time().unscaledTime >= startAt_) SendNextStep();
        return;
    }
    if (engine().time().unscaledTime < thinkUntil_) return;
    Decide();
}

// One pointer event per frame, as a finger gives them.
void TillBot::SendNextStep() {
    const PointerStep& step = planned_[nextStep_++];
    engine().pointer().Send({static_cast<Kind>(step.kind), step.at});
    if (nextStep_ < planned_.size()) return;
    thinkUntil_ = engine().time().unscaledTime + Vary(kThinkSeconds);
}

// Pauses that vary a little, so the bot does not tap like a metronome.
double TillBot::Vary(double seconds) {
    // A Unit of 0 gives 0.8 times the pause, and 0.5 gives exactly the pause.
    return seconds * (0.8 + 0.4 * random_.Unit());
}

// If no rule fires, no pause is set and the rules are tried again at the next update.
void TillBot::Decide() {
    for (const Rule& rule : rules_) {
        if (!rule.tryIt(*this)) continue;
        lastRule_ = rule.name;
        ++gestures_;
        startAt_ = engine().time().unscaledTime + Vary(kReactSeconds);
        return;
    }
}

void TillBot::Tap(platform::Vec2 at) {
    planned_ = {{static_cast<int>(Kind::Press), at}, {static_cast<int>(Kind::Release), at}};
    nextStep_ = 0;
}

void TillBot::Drag(platform::Vec2 from, platform::Vec2 to) {
    planned_ = {{static_cast<int>(Kind::Press), from}};
    // The last move, at t = 1, lands on the target, so the release happens where the pointer
    // already is. With equal ends the moves simply hold the press in place.
    for (int i = 1; i <= kDragFrames; ++i) {
        const float t = EaseInOut(static_cast<float>(i) / kDragFrames);
        planned_.push_back({static_cast<int>(Kind::Move),
                            {platform::Lerp(from.x, to.x, t), platform::Lerp(from.y, to.y, t)}});
    }
    planned_.push_back({static_cast<int>(Kind::Release), to});
    nextStep_ = 0;
}

platform::GameObject* TillBot::FindShown(const std::string& name) const {
    return engine().Find(name);
}

// Looks at root objects only, not their children, and returns the last match in root order.
platform::GameObject* TillBot::FindTagged(const std::string& tag,
                                          const platform::GameObject* except) const {
    platform::GameObject* found = nullptr;
    for (const auto& root : engine().scene().roots())
        if (root.get() != except && root->tag == tag && root->activeSelf() && !root->destroyed())
            found = root.get();
    return found;
}

bool TillBot::ButtonTakesPresses(const platform::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    const auto* button = object->Get<platform::SpriteButton>();
    return button && button->enabled();
}

bool TillBot::TapIfItTakesPresses(const platform::GameObject* button) {
    if (!ButtonTakesPresses(button)) return false;
    Tap(platform::TouchPointOf(*button));
    return true;
}

// Only registers the factory; the bot is created when that factory is called with an engine.
void InstallTillBot() {
    SetAutoplayFactory([](platform::Engine& engine) { TillBot::Attach(engine); });
}
