#pragma once

#include <string>

#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/game_object.hpp"
#include "platform/ref.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"

// Small switches the scripts throw on the objects the scene gave them. An object the scene left
// out, or one without the component, is skipped: a missing hint must not stop the game.
namespace switches {

inline void SetShown(const platform::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetButtonEnabled(const platform::ObjectRef& object, bool on) {
    if (!object) return;
    if (auto* button = object->Get<platform::SpriteButton>()) button->SetEnabled(on);
}

inline bool ButtonEnabled(const platform::ObjectRef& object) {
    if (!object) return false;
    auto* button = object->Get<platform::SpriteButton>();
    return button && button->enabled();
}

inline void SetAnimationPlaying(const platform::ObjectRef& object, bool on) {
    if (!object) return;
    if (auto* player = object->Get<platform::AnimationPlayer>()) player->SetEnabled(on);
}

inline void SetColliderEnabled(const platform::ObjectRef& object, bool on) {
    if (!object) return;
    if (auto* box = object->Get<platform::BoxCollider2D>()) box->SetEnabled(on);
}

template <class T>
void SetComponentEnabled(const platform::ObjectRef& object, bool on) {
    if (!object) return;
    if (auto* component = object->Get<T>()) component->SetEnabled(on);
}

inline void ShowText(const platform::Ref<platform::TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Numbers are shown as plain decimal text.
inline void ShowNumber(const platform::Ref<platform::TextLabel>& label, long long number) {
    ShowText(label, std::to_string(number));
}

}  // namespace switches
