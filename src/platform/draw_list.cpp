#include "platform/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/animation_player.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"
#include "platform/particle_effect.hpp"
#include "platform/sprite_button.hpp"
#include "platform/touch_answer.hpp"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kParticleSize = 0.4f;

constexpr float kPulse = 0.08f;
// Each slip in a row makes the pulse of the right move this much wider, up to three slips.
constexpr float kPulsePerSlip = 0.07f;
constexpr int kStrongestAfterSlips = 3;
// A button held down by a finger sinks in a little and darkens.
constexpr float kPressedScale = 0.88f;
constexpr float kPressedShade = 0.78f;
constexpr Vec2 kHintHandSize{1.35f, 1.35f};

// The commands being written, in the list's own elements: a list built again in every frame
// keeps its commands and their strings' room, so a frame like the last asks for no memory.
class CommandSink {
public:
    explicit CommandSink(std::vector<DrawCommand>& commands) : commands_(commands) {}
    // A blank command to fill, the next in the scene's order.
    DrawCommand& Next() {
        if (used_ == commands_.size()) commands_.emplace_back();
        DrawCommand& c = commands_[used_];
        c = DrawCommand{};  // strings keep their room
        c.sceneOrder = static_cast<int>(used_++);
        return c;
    }
    std::size_t used() const { return used_; }

private:
    std::vector<DrawCommand>& commands_;
    std::size_t used_ = 0;
};

// How an animation player, a shake or a finger moves an object's picture, on top of its
// transform. A pressed button or a shaking object takes what lies on it along: the motion
// scales about that object's anchor.
struct Motion {
    float scale = 1;
    float rotation = 0;
    float xOffset = 0;
    float yOffset = 0;
    float pressScale = 1;
    Vec2 anchor;
    float shade = 1;
};

float PulseWidth(const Engine& engine) {
    const int slips = std::min(engine.pointer().slipsInARow(), kStrongestAfterSlips);
    return kPulse + kPulsePerSlip * slips;
}

// The object itself or the nearest one it lies on that a finger holds or that shakes.
void AddHeldAndShaken(const Engine& engine, const GameObject& object, Motion& m) {
    bool pressedFound = false, shakeFound = false;
    for (const GameObject* o = &object; o && !(pressedFound && shakeFound); o = o->parent()) {
        if (!pressedFound && engine.pointer().ShowsPressed(*o)) {
            pressedFound = true;
            const Vec3 p = o->position();
            m.anchor = {p.x, p.y};
            m.pressScale = kPressedScale;
            m.shade = kPressedShade;
        }
        if (!shakeFound)
            if (const auto* answer = o->Get<TouchAnswer>(); answer && answer->shaking()) {
                shakeFound = true;
                m.xOffset = answer->Offset();
            }
    }
}

Motion MotionOf(const Engine& engine, const GameObject& object) {
    Motion m;
    AddHeldAndShaken(engine, object, m);
    const auto* player = object.Get<AnimationPlayer>();
    if (!player || !player->enabled()) return m;
    const float wave = std::sin(2 * kPi * player->clock());
    switch (player->motion) {
        case AnimationPlayer::Motion::Pulse:
            m.scale = 1 + PulseWidth(engine) * wave;
            break;
        case AnimationPlayer::Motion::Spin:
            m.rotation = -360 * player->clock();
            break;
        case AnimationPlayer::Motion::Bob:
            m.yOffset = 0.1f * wave;
            break;
    }
    return m;
}

void ImageOf(const GameObject& object, const Sprite& sprite, const Motion& motion, DrawCommand& c) {
    const Vec3 p = object.position();
    const Vec3 s = object.lossyScale();
    c.kind = DrawCommand::Kind::Image;
    c.picture = sprite.picture;
    c.x = motion.anchor.x + (p.x - motion.anchor.x) * motion.pressScale + motion.xOffset;
    c.y = motion.anchor.y + (p.y - motion.anchor.y) * motion.pressScale + motion.yOffset;
    c.width = sprite.size.x * std::abs(s.x) * motion.scale * motion.pressScale;
    c.height = sprite.size.y * std::abs(s.y) * motion.scale * motion.pressScale;
    c.rotation = object.rotation() + motion.rotation;
    // A negative scale mirrors the picture, as the sprite's own flip does.
    c.flipX = sprite.flipX != (s.x < 0);
    c.flipY = s.y < 0;
    c.color = sprite.tint;
    for (unsigned char* channel : {&c.color.r, &c.color.g, &c.color.b})
        *channel = static_cast<unsigned char>(*channel * motion.shade);
    c.sortingOrder = sprite.sortingOrder;
}

void TextOf(const GameObject& object, const TextLabel& label, const Motion& motion,
            DrawCommand& c) {
    const Vec3 p = object.position();
    c.kind = DrawCommand::Kind::Text;
    c.text = label.text();
    c.x = motion.anchor.x + (p.x - motion.anchor.x) * motion.pressScale + motion.xOffset;
    c.y = motion.anchor.y + (p.y - motion.anchor.y) * motion.pressScale + motion.yOffset;
    c.textHeight =
        label.height * std::abs(object.lossyScale().y) * motion.scale * motion.pressScale;
    c.rotation = object.rotation() + motion.rotation;
    c.color = label.color;
    c.align = label.align;
    c.bold = label.bold;
    c.sortingOrder = label.sortingOrder;
}

// A well-mixed number from a few inputs, so every burst has its own fixed pattern.
std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float UnitFrom(std::uint64_t bits) {
    return static_cast<float>(bits >> 40) / (1 << 24);
}

// The particles fly out evenly around the object, each a little off its slot, slowing down
// and fading out over the burst's duration.
void AddParticles(const GameObject& object, const ParticleEffect& effect, CommandSink& out) {
    const float t = effect.duration > 0 ? std::clamp(effect.age() / effect.duration, 0.f, 1.f) : 1;
    const float travel = 1 - (1 - t) * (1 - t);
    const Vec3 origin = object.position();
    const std::uint64_t burst = Mix(object.id(), static_cast<std::uint64_t>(effect.plays()));
    for (int i = 0; i < effect.count; ++i) {
        const std::uint64_t r = Mix(burst, static_cast<std::uint64_t>(i));
        const float angle = 2 * kPi * (i + 0.8f * (UnitFrom(r) - 0.5f)) / effect.count;
        const float reach = effect.spread * (0.6f + 0.4f * UnitFrom(Mix(r, 1))) * travel;
        DrawCommand& c = out.Next();
        c.kind = DrawCommand::Kind::Image;
        c.picture = effect.picture;
        c.x = origin.x + std::cos(angle) * reach;
        c.y = origin.y + std::sin(angle) * reach;
        c.width = c.height = kParticleSize;
        c.rotation = 180 * (UnitFrom(Mix(r, 2)) - 0.5f) * t;
        c.color.a = static_cast<unsigned char>(std::lround(255 * (1 - t)));
        c.sortingOrder = effect.sortingOrder;
    }
}

// After two slips in a row a hand points at a pulsing thing that takes a press now (or is a
// thing to drag).
bool TakesSlipHand(const Engine& engine, const GameObject& object) {
    const PointerInput& pointer = engine.pointer();
    if (pointer.slipsInARow() < PointerInput::kSlipsBeforeTheHand ||
        pointer.hintHandPicture.empty())
        return false;
    const auto* player = object.Get<AnimationPlayer>();
    if (!player || !player->enabled() || player->motion != AnimationPlayer::Motion::Pulse)
        return false;
    const auto* button = object.Get<SpriteButton>();
    const auto* canvas = object.Get<CanvasButton>();
    return (button && button->enabled()) || (canvas && canvas->enabled() && canvas->interactable) ||
           player->forADrag;
}

// One slip hand at most: at the first such thing in the scene's order.
const GameObject* SlipHandTarget(const Engine& engine) {
    const GameObject* target = nullptr;
    engine.ForEachActiveObject([&](GameObject& object) {
        if (!target && TakesSlipHand(engine, object)) target = &object;
    });
    return target;
}

// The slip hand sits just below and right of its thing, bobbing, drawn over it.
void AddHintHand(const Engine& engine, const GameObject& object, CommandSink& out) {
    const PointerInput& pointer = engine.pointer();
    const auto* player = object.Get<AnimationPlayer>();
    const auto* sprite = object.Get<Sprite>();
    const Vec3 p = object.position();
    const float reach = sprite ? 0.4f * std::min(sprite->size.x, sprite->size.y) : 0.4f;
    const float bob = 0.12f * std::sin(2 * kPi * player->clock());
    DrawCommand& c = out.Next();
    c.kind = DrawCommand::Kind::Image;
    c.picture = pointer.hintHandPicture;
    c.x = p.x + reach + kHintHandSize.x / 2 - 0.2f + bob;
    c.y = p.y - reach - kHintHandSize.y / 2 + 0.2f - bob;
    c.width = kHintHandSize.x;
    c.height = kHintHandSize.y;
    c.sortingOrder = (sprite ? sprite->sortingOrder : 0) + 10;
}

// A scene's own hint hand gives way while the slip hand shows.
bool GivesWayToTheSlipHand(const Engine& engine, const Sprite& sprite,
                           const GameObject* slipHandTarget) {
    return slipHandTarget && !engine.pointer().stepHintPicture.empty() &&
           sprite.picture == engine.pointer().stepHintPicture;
}

void AddObject(const Engine& engine, const GameObject& object, const GameObject* slipHandTarget,
               CommandSink& out) {
    if (&object == slipHandTarget) AddHintHand(engine, object, out);
    const Motion motion = MotionOf(engine, object);
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        switch (component->kind()) {
            case ComponentKind::Sprite: {
                const auto& sprite = static_cast<const Sprite&>(*component);
                if (sprite.visible && !sprite.picture.empty() &&
                    !GivesWayToTheSlipHand(engine, sprite, slipHandTarget))
                    ImageOf(object, sprite, motion, out.Next());
                break;
            }
            case ComponentKind::TextLabel: {
                const auto& label = static_cast<const TextLabel&>(*component);
                if (label.visible && !label.text().empty())
                    TextOf(object, label, motion, out.Next());
                break;
            }
            case ComponentKind::ParticleEffect: {
                const auto& effect = static_cast<const ParticleEffect&>(*component);
                if (effect.playing()) AddParticles(object, effect, out);
                break;
            }
            default:
                break;
        }
    }
}

DrawView ViewOf(const Camera* camera) {
    DrawView view;
    if (!camera) return view;
    const Vec3 c = camera->gameObject().position();
    view.centerX = c.x;
    view.centerY = c.y;
    view.halfWidth = camera->halfWidth();
    view.halfHeight = camera->halfHeight();
    view.background = {camera->background.r, camera->background.g, camera->background.b, 255};
    return view;
}

}  // namespace

void BuildDrawList(const Engine& engine, DrawList& list) {
    list.view = ViewOf(engine.mainCamera());
    CommandSink sink(list.commands);
    const GameObject* slipHandTarget = SlipHandTarget(engine);
    engine.ForEachActiveObject(
        [&](GameObject& object) { AddObject(engine, object, slipHandTarget, sink); });
    list.commands.resize(sink.used());
    // Stable by the scene's order; std::sort needs no room of its own, as stable_sort would.
    std::sort(list.commands.begin(), list.commands.end(),
              [](const DrawCommand& a, const DrawCommand& b) {
                  return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder
                                                          : a.sceneOrder < b.sceneOrder;
              });
}

DrawList BuildDrawList(const Engine& engine) {
    DrawList list;
    BuildDrawList(engine, list);
    return list;
}

}  // namespace platform
