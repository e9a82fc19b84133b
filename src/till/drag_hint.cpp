#include "till/drag_hint.hpp"

#include <algorithm>

#include "platform/animation_player.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"
#include "till/drag_behaviour.hpp"

namespace {
// The pulse this script gives a thing to drag; one the thing had of its own is left alone.
bool IsOurs(const platform::AnimationPlayer* player) {
    return player && player->forADrag;
}

bool CanBeDraggedNow(const platform::GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const auto* drag : o.GetAll<DragBehaviour>())
        if (drag->enabled()) return true;
    return false;
}
}  // namespace

void DragHint::Update() {
    // A thing that pulsed and is gone or cannot be dragged any more was taken where it belongs
    // (often before the finger lifts, and as its step's hand hides): a right move, which ends
    // the row of slips.
    const auto taken = [](const platform::ObjectRef& thing) {
        return !thing || !CanBeDraggedNow(*thing);
    };
    if (std::any_of(tracked_.begin(), tracked_.end(), taken)) engine().pointer().ForgetSlips();
    std::erase_if(tracked_, taken);
    // Only after a slip: until then the counter's own hands are hint enough.
    if (engine().pointer().slipsInARow() > 0 && AHandShows()) {
        PulseTheDrags();
    } else {
        StopPulsing();
        if (engine().pointer().slipsInARow() == 0) tracked_.clear();
    }
}

bool DragHint::AHandShows() const {
    return std::any_of(hands.begin(), hands.end(), [](const platform::ObjectRef& hand) {
        return hand && hand->activeInHierarchy();
    });
}

void DragHint::PulseTheDrags() {
    engine().ForEachObject([this](platform::GameObject& o) {
        if (!CanBeDraggedNow(o)) return;
        const bool known = std::any_of(tracked_.begin(), tracked_.end(),
                                       [&](const platform::ObjectRef& r) { return r.get() == &o; });
        if (!known) tracked_.push_back(o.ref());
        auto* player = o.Get<platform::AnimationPlayer>();
        if (player && !IsOurs(player)) return;
        if (!player) {
            player = &o.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse);
            player->forADrag = true;
        }
        if (!player->enabled()) player->SetEnabled(true);
    });
}

void DragHint::StopPulsing() {
    for (const platform::ObjectRef& thing : tracked_)
        if (auto* player = thing->Get<platform::AnimationPlayer>();
            IsOurs(player) && player->enabled())
            player->SetEnabled(false);
}
