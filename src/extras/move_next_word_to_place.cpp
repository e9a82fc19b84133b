/*
 * On start, slides its object in half a second to where gm stands, if gm is set.
 */
#include "extras/move_next_word_to_place.hpp"

#include "core/game_manager.hpp"
#include "platform/engine.hpp"

void MoveNextWordToPlace::Start() {
    platform::GameObject* place = GameManager::Instance().gm.get();
    if (!place) return;
    // Read once, so later moves of gm are not followed.
    const platform::Vec3 p = place->position();
    engine()
        .tweens()
        .MoveTo(gameObject(), {p.x, p.y}, 0.5)
        .SetEase(platform::Ease::Spring)
        .SetLoop(platform::LoopType::None)
        .SetDelay(0.01);
}
