/*
 * Stops the shopper at the ends of the aisle by correcting the position after the fact.
 */
#include "shopping/aisle_limits.hpp"

#include <algorithm>

#include "platform/game_object.hpp"

void AisleLimits::Update() {
    platform::GameObject& shopper = gameObject();
    const platform::Vec3 p = shopper.position();
    // std::clamp needs its low end not above its high end, so if Right is less than Left, both
    // ends become Left.
    const float x = std::clamp(p.x, Left, std::max(Left, Right));
    if (x != p.x) shopper.SetPosition({x, p.y, p.z});
}
