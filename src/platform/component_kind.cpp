/*
 * Finds a component's kind by trying type tests in turn; the first match wins. ComponentAs relies
 * on the answer for its static_cast, so a new engine part needs its enum value, its kKindOf entry
 * and a test here, or lookups by its type return nullptr. The headers are needed because
 * dynamic_cast wants complete types.
 */
#include "platform/animation_player.hpp"
#include "platform/audio_source.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_button.hpp"
#include "platform/component.hpp"
#include "platform/particle_effect.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "platform/touch_answer.hpp"

namespace platform {
namespace {
template <class T>
bool Is(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace

ComponentKind ClassifyComponent(const Component& c) {
    // The cast accepts derived types, so a game script such as MoveCustomer matches through its
    // base.
    if (Is<Script>(c)) return ComponentKind::Script;
    if (Is<Sprite>(c)) return ComponentKind::Sprite;
    if (Is<TextLabel>(c)) return ComponentKind::TextLabel;
    if (Is<BoxCollider2D>(c)) return ComponentKind::BoxCollider2D;
    if (Is<BoxCollider3D>(c)) return ComponentKind::BoxCollider3D;
    if (Is<RigidBody2D>(c)) return ComponentKind::RigidBody2D;
    if (Is<Camera>(c)) return ComponentKind::Camera;
    if (Is<SpriteAnimator>(c)) return ComponentKind::SpriteAnimator;
    if (Is<AnimationPlayer>(c)) return ComponentKind::AnimationPlayer;
    if (Is<ParticleEffect>(c)) return ComponentKind::ParticleEffect;
    if (Is<AudioSource>(c)) return ComponentKind::AudioSource;
    if (Is<SpriteButton>(c)) return ComponentKind::SpriteButton;
    if (Is<CanvasButton>(c)) return ComponentKind::CanvasButton;
    if (Is<TouchAnswer>(c)) return ComponentKind::TouchAnswer;
    // CanvasSlider, for example, ends here, and ComponentAs then finds it by dynamic_cast.
    return ComponentKind::Other;
}

}  // namespace platform
