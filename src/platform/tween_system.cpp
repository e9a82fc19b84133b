/*
 * Keeps a list of running motions and moves them on by dt at each Update. Make stores the target,
 * the end value and the frame number; the start value is read once the delay is over, unless
 * MoveFrom gave it. Advance turns elapsed time into progress, eases it and writes the blend to the
 * object. BeginFrame has to change the frame number between updates, or new tweens would be
 * skipped for good.
 */
#include "platform/tween_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/ui_panel.hpp"

namespace platform {

// Each tween has its own heap block, so the returned reference survives growth of the list, but
// not the tween's end or cancelling. Keep the id for later use.
TweenSystem::Tween& TweenSystem::Make(GameObject& object, Property property, Vec3 to,
                                      double seconds) {
    auto t = std::make_unique<Tween>();
    t->id_ = nextId_++;
    t->target_ = object.ref();
    t->property_ = property;
    t->to_ = to;
    t->duration_ = seconds;
    t->createdFrame_ = frame_;
    tweens_.push_back(std::move(t));
    return *tweens_.back();
}

TweenSystem::Tween& TweenSystem::MoveTo(GameObject& object, Vec2 to, double seconds) {
    return Make(object, Property::Position, to, seconds);
}

TweenSystem::Tween& TweenSystem::MoveLocalTo(GameObject& object, Vec2 to, double seconds) {
    return Make(object, Property::LocalPosition, to, seconds);
}

// The end is the object's position at this call. The jump to from happens at the first write,
// after any delay, not here.
TweenSystem::Tween& TweenSystem::MoveFrom(GameObject& object, Vec2 from, double seconds) {
    Tween& t = Make(object, Property::Position, object.position(), seconds);
    t.from_ = from;
    t.fromGiven_ = true;
    return t;
}

TweenSystem::Tween& TweenSystem::ScaleTo(GameObject& object, Vec2 to, double seconds) {
    return Make(object, Property::Scale, to, seconds);
}

TweenSystem::Tween& TweenSystem::PanelXTo(GameObject& object, float x, double seconds) {
    return Make(object, Property::PanelX, Vec3{x, 0, 0}, seconds);
}

// Ids start at 1 and count up, so 0 or the id of an ended tween matches nothing.
void TweenSystem::Cancel(std::uint64_t id) {
    std::erase_if(tweens_, [&](auto& t) { return t->id_ == id; });
}

void TweenSystem::CancelAll(const GameObject& object) {
    std::erase_if(tweens_, [&](auto& t) { return t->target_.get() == &object; });
}

void TweenSystem::CancelAll(const GameObject& object, Property property) {
    std::erase_if(tweens_,
                  [&](auto& t) { return t->target_.get() == &object && t->property_ == property; });
}

bool TweenSystem::IsRunning(std::uint64_t id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->id_ == id; });
}

int TweenSystem::CountFor(const GameObject& object) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [&](auto& t) { return t->target_.get() == &object; }));
}

Vec3 TweenSystem::Read(const GameObject& object, Property property) {
    switch (property) {
        case Property::Position:
            return object.position();
        case Property::LocalPosition:
            return object.localPosition();
        case Property::Scale:
            return object.localScale();
        // Without a panel this reads zeros and Write does nothing, yet the tween still runs out
        // its time.
        case Property::PanelX:
            if (auto* panel = object.Get<UiPanel>()) return {panel->anchoredX(), 0, 0};
            return {};
    }
    return {};
}

// End values made from a Vec2 have z = 0, so writing the blended z would pull the object towards
// 0; keep supplies the z to hold.
void TweenSystem::Write(GameObject& object, Property property, Vec3 value, Vec3 keep) {
    switch (property) {
        case Property::Position:
            object.SetPosition({value.x, value.y, keep.z});
            break;
        case Property::LocalPosition:
            object.SetLocalPosition({value.x, value.y, keep.z});
            break;
        case Property::Scale:
            object.SetLocalScale({value.x, value.y, keep.z});
            break;
        case Property::PanelX:
            if (auto* panel = object.Get<UiPanel>()) panel->SetAnchoredX(value.x);
            break;
    }
}

bool TweenSystem::Advance(Tween& t, double dt) {
    GameObject* object = t.target_.get();
    if (!object) return false;
    t.elapsed_ += dt;
    if (t.elapsed_ < t.delay_) return true;
    if (!t.begun_) {
        // The start value is taken when the delay is over, as the object stands then.
        t.begun_ = true;
        if (!t.fromGiven_) t.from_ = Read(*object, t.property_);
    }
    const double run = t.elapsed_ - t.delay_;
    // With delay 0.5, duration 2 and elapsed 1.5, run is 1 and cycle 0.5. A duration of 0 counts
    // as one whole run: progress is 1 without a loop or with PingPong, but 0 with Loop.
    const double cycle = t.duration_ > 0 ? run / t.duration_ : 1.0;
    double progress = 0;
    bool finished = false;
    switch (t.loop_) {
        case LoopType::None:
            progress = std::min(cycle, 1.0);
            finished = cycle >= 1.0;
            break;
        case LoopType::Loop:
            progress = cycle - std::floor(cycle);
            break;
        case LoopType::PingPong: {
            // Cycle 1.25 gives progress 0.75 on the way back; cycle 2.25 gives 0.25, on the way
            // out again.
            const double phase = std::fmod(cycle, 2.0);
            progress = phase <= 1.0 ? phase : 2.0 - phase;
            break;
        }
    }
    const float eased = ApplyEase(t.ease_, static_cast<float>(progress));
    // The second Read takes z as it is now, so a change of depth made during the tween is kept.
    Write(*object, t.property_, Lerp(t.from_, t.to_, eased), Read(*object, t.property_));
    return !finished;
}

void TweenSystem::Update(double dt) {
    // Advancing a tween never makes or removes another, so the list is stable here.
    for (auto& t : tweens_) {
        if (t->createdFrame_ == frame_) continue;
        // A cleared target marks the tween as ended, whether it finished or its object is gone;
        // the erase after the loop removes both kinds.
        if (!Advance(*t, dt)) t->target_.reset();
    }
    std::erase_if(tweens_, [](auto& t) { return !t->target_; });
}

}  // namespace platform
