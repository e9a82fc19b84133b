#include "platform/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/animation_player.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/particle_effect.hpp"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kParticleSize = 0.4f;

// How an animation player moves an object's picture, on top of its transform.
struct Motion {
    float scale = 1;
    float rotation = 0;
    float yOffset = 0;
};

Motion MotionOf(const GameObject& object) {
    Motion m;
    const auto* player = object.Get<AnimationPlayer>();
    if (!player || !player->enabled()) return m;
    const float wave = std::sin(2 * kPi * player->clock());
    switch (player->motion) {
        case AnimationPlayer::Motion::Pulse:
            m.scale = 1 + 0.08f * wave;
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

DrawCommand ImageOf(const GameObject& object, const Sprite& sprite, const Motion& motion) {
    const Vec3 p = object.position();
    const Vec3 s = object.lossyScale();
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.picture = sprite.picture;
    c.x = p.x;
    c.y = p.y + motion.yOffset;
    c.width = sprite.size.x * std::abs(s.x) * motion.scale;
    c.height = sprite.size.y * std::abs(s.y) * motion.scale;
    c.rotation = object.rotation() + motion.rotation;
    // A negative scale mirrors the picture, as the sprite's own flip does.
    c.flipX = sprite.flipX != (s.x < 0);
    c.flipY = s.y < 0;
    c.color = sprite.tint;
    c.sortingOrder = sprite.sortingOrder;
    return c;
}

DrawCommand TextOf(const GameObject& object, const TextLabel& label, const Motion& motion) {
    const Vec3 p = object.position();
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = label.text();
    c.x = p.x;
    c.y = p.y + motion.yOffset;
    c.textHeight = label.height * std::abs(object.lossyScale().y) * motion.scale;
    c.rotation = object.rotation() + motion.rotation;
    c.color = label.color;
    c.align = label.align;
    c.bold = label.bold;
    c.sortingOrder = label.sortingOrder;
    return c;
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
void AddParticles(const GameObject& object, const ParticleEffect& effect,
                  std::vector<DrawCommand>& out) {
    const float t = effect.duration > 0 ? std::clamp(effect.age() / effect.duration, 0.f, 1.f) : 1;
    const float travel = 1 - (1 - t) * (1 - t);
    const Vec3 origin = object.position();
    const std::uint64_t burst = Mix(object.id(), static_cast<std::uint64_t>(effect.plays()));
    for (int i = 0; i < effect.count; ++i) {
        const std::uint64_t r = Mix(burst, static_cast<std::uint64_t>(i));
        const float angle = 2 * kPi * (i + 0.8f * (UnitFrom(r) - 0.5f)) / effect.count;
        const float reach = effect.spread * (0.6f + 0.4f * UnitFrom(Mix(r, 1))) * travel;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Image;
        c.picture = effect.picture;
        c.x = origin.x + std::cos(angle) * reach;
        c.y = origin.y + std::sin(angle) * reach;
        c.width = c.height = kParticleSize;
        c.rotation = 180 * (UnitFrom(Mix(r, 2)) - 0.5f) * t;
        c.color.a = static_cast<unsigned char>(std::lround(255 * (1 - t)));
        c.sortingOrder = effect.sortingOrder;
        out.push_back(std::move(c));
    }
}

void AddObject(const GameObject& object, std::vector<DrawCommand>& out) {
    const Motion motion = MotionOf(object);
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* sprite = dynamic_cast<const Sprite*>(component.get())) {
            if (sprite->visible && !sprite->picture.empty())
                out.push_back(ImageOf(object, *sprite, motion));
        } else if (auto* label = dynamic_cast<const TextLabel*>(component.get())) {
            if (label->visible && !label->text().empty())
                out.push_back(TextOf(object, *label, motion));
        } else if (auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
            if (effect->playing()) AddParticles(object, *effect, out);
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

DrawList BuildDrawList(const Engine& engine) {
    DrawList list;
    list.view = ViewOf(engine.mainCamera());
    engine.ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy()) AddObject(object, list.commands);
    });
    std::stable_sort(
        list.commands.begin(), list.commands.end(),
        [](const DrawCommand& a, const DrawCommand& b) { return a.sortingOrder < b.sortingOrder; });
    return list;
}

}  // namespace platform
