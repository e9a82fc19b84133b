/*
 * Passes a touch on this key to the till its button targets, doing nothing if a link is missing.
 */
#include "till/out_of_turn_plus.hpp"

#include "platform/game_object.hpp"
#include "platform/sprite_button.hpp"
#include "till/cashier_counter.hpp"

void OutOfTurnPlus::OnPointerDown() {
    const auto* key = gameObject().Get<platform::SpriteButton>();
    if (!key || !key->target) return;
    if (auto* till = key->target->Get<CashierCounter>()) till->PlusKeyTouched();
}
