/*
 * Changes a component's enabled flag and tells its scene.
 */
#include "platform/component.hpp"

#include "platform/game_object.hpp"
#include "platform/scene.hpp"

namespace platform {

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is set first, so the scene sees the new state.
    if (owner_ && owner_->scene()) owner_->scene()->RefreshComponent(*this);
}

}  // namespace platform
