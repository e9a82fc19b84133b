/*
 * Builds the JSON in one pass over the engine's objects, leaving out the inactive ones. Each entry
 * joins the object's place in the hierarchy, its touch point turned into canvas pixels and the
 * answers of a few component checks. Nothing is kept between calls.
 */
#include "app/web/page_inspector.hpp"

#include <nlohmann/json.hpp>

#include "app/bot/till_bot.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"

namespace web {
namespace {

// Climbs to the root and joins the names from the top down, as in "Counter/Till/Label". Nothing is
// added to tell namesakes under one parent apart.
std::string PathOf(const platform::GameObject& object) {
    if (!object.parent()) return object.name;
    return PathOf(*object.parent()) + "/" + object.name;
}

// A sprite button decides alone when there is one; a canvas button is asked only without it, and
// must be interactable as well as enabled.
bool TakesPresses(const platform::GameObject& object) {
    if (const auto* button = object.Get<platform::SpriteButton>()) return button->enabled();
    if (const auto* button = object.Get<platform::CanvasButton>())
        return button->enabled() && button->interactable;
    return false;
}

// One enabled box of either kind is enough, even when others on the object are off.
bool BoxIsOn(const platform::GameObject& object) {
    for (const auto* box : object.GetAll<platform::BoxCollider2D>())
        if (box->enabled()) return true;
    for (const auto* box : object.GetAll<platform::BoxCollider3D>())
        if (box->enabled()) return true;
    return false;
}

bool Pulses(const platform::GameObject& object) {
    const auto* player = object.Get<platform::AnimationPlayer>();
    return player && player->enabled();
}

platform::Vec2 CanvasPixelOf(const platform::Engine& engine, platform::Vec2 at,
                             backends::PixelRect view) {
    const platform::Camera* camera = engine.mainCamera();
    if (!camera) return {};
    // The camera answers in pixels of the view, so the view's corner is added: 50 pixels into a
    // view that starts at 100 is canvas pixel 150.
    const platform::Vec3 p = camera->WorldToScreen({at.x, at.y, 0}, view.width, view.height);
    return {p.x + view.x, p.y + view.y};
}

}  // namespace

std::string InspectScene(const platform::Engine& engine, backends::PixelRect view) {
    nlohmann::json objects = nlohmann::json::array();
    engine.ForEachObject([&](platform::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        const platform::Vec2 at = CanvasPixelOf(engine, TillBot::TouchPoint(object), view);
        nlohmann::json entry = {{"name", object.name},
                                {"path", PathOf(object)},
                                {"tag", object.tag},
                                {"x", at.x},
                                {"y", at.y},
                                {"button", TakesPresses(object)},
                                {"box", BoxIsOn(object)},
                                {"pulse", Pulses(object)}};
        // Objects without a label have no "text" key at all, so a reader must test for it.
        if (const auto* label = object.Get<platform::TextLabel>()) entry["text"] = label->text();
        objects.push_back(std::move(entry));
    });
    // Names, tags and labels must be valid UTF-8, since dump throws on anything else.
    return nlohmann::json{{"scene", engine.sceneName()}, {"objects", objects}}.dump();
}

}  // namespace web
