/*
 * Turns the current state of game objects into JSON. DumpScene visits the engine's objects and has
 * DescribeObject build each entry from the common fields, to which AddButton and AddCollider add
 * keys only if the object has such parts. It reads the objects and changes none.
 */
#include "platform/scene_dump.hpp"

#include <string>

#include "platform/box_collider_2d.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"

namespace platform {
namespace {

// Climbs to the top-level object and joins the names on the way back: Lid in Box in Table gives
// Table/Box/Lid.
std::string PathOf(const GameObject& object) {
    if (!object.parent()) return object.name;
    return PathOf(*object.parent()) + "/" + object.name;
}

// A sprite button takes precedence over a canvas button, which must be both enabled and
// interactable to count as on.
void AddButton(const GameObject& object, nlohmann::json& entry) {
    if (auto* button = object.Get<SpriteButton>())
        entry["button"] = button->enabled();
    else if (auto* canvasButton = object.Get<CanvasButton>())
        entry["button"] = canvasButton->enabled() && canvasButton->interactable;
}

// An object with several boxes is hit when any of them is on.
void AddCollider(const GameObject& object, nlohmann::json& entry) {
    const auto boxes2d = object.GetAll<BoxCollider2D>();
    const auto boxes3d = object.GetAll<BoxCollider3D>();
    // Without boxes both keys stay out, so a missing collider differs from one that is switched
    // off.
    if (boxes2d.empty() && boxes3d.empty()) return;
    bool on = false;
    for (auto* box : boxes2d) on = on || box->enabled();
    for (auto* box : boxes3d) on = on || box->enabled();
    entry["collider"] = on;
    HitBounds bounds;
    HitBoundsOf(object, bounds);
    entry["colliderSize"] = {bounds.width(), bounds.height()};
}

}  // namespace

nlohmann::json DescribeObject(const GameObject& object) {
    const Vec3 p = object.position();
    nlohmann::json entry = {
        {"name", object.name},         {"path", PathOf(object)},
        {"tag", object.tag},           {"active", object.activeInHierarchy()},
        {"position", {p.x, p.y, p.z}},
    };
    const auto* sprite = object.Get<Sprite>();
    const auto* label = object.Get<TextLabel>();
    // With both parts the sprite's order wins, though the label's text is still written.
    if (sprite)
        entry["sortingOrder"] = sprite->sortingOrder;
    else if (label)
        entry["sortingOrder"] = label->sortingOrder;
    if (label) entry["text"] = label->text();
    AddButton(object, entry);
    AddCollider(object, entry);
    return entry;
}

nlohmann::json DumpScene(const Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    engine.ForEachObject([&](GameObject& object) { objects.push_back(DescribeObject(object)); });
    return {{"scene", engine.sceneName()},
            {"seconds", engine.time().unscaledTime},
            {"objects", objects}};
}

}  // namespace platform
