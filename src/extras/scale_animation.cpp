/*
 * Takes its target from the scale the object has at start: 1 by 1 swings to 1.1 by 1.1 and back.
 */
#include "extras/scale_animation.hpp"

#include "platform/engine.hpp"

void ScaleAnimation::Start() {
    const platform::Vec3 s = gameObject().localScale();
    engine()
        .tweens()
        .ScaleTo(gameObject(), {s.x + 0.1f, s.y + 0.1f}, 0.5)
        .SetEase(platform::Ease::Linear)
        .SetLoop(platform::LoopType::PingPong)
        .SetDelay(0.01);
}
