/*
 * Makes the JSON list in one pass over the engine's active objects. Each entry starts as the
 * description from platform::DescribeObject and is then extended with what depends on the canvas,
 * such as the touch point in pixels.
 */
#include "app/web/shown_objects.hpp"

#include <nlohmann/json.hpp>

#include "platform/animation_player.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/pointer_input.hpp"
#include "platform/scene_dump.hpp"

namespace web {
namespace {

bool Pulses(const platform::GameObject& object) {
    const auto* player = object.Get<platform::AnimationPlayer>();
    return player && player->enabled();
}

platform::Vec2 CanvasPixelOf(const platform::Engine& engine, platform::Vec2 at,
                             backends::PixelRect view) {
    const platform::Camera* camera = engine.mainCamera();
    // Without a main camera the point is a default Vec2, and the object is still listed.
    if (!camera) return {};
    const platform::Vec3 p = camera->WorldToScreen({at.x, at.y, 0}, view.width, view.height);
    return {p.x + view.x, p.y + view.y};
}

}  // namespace

std::string ListShownObjects(const platform::Engine& engine, backends::PixelRect view) {
    nlohmann::json objects = nlohmann::json::array();
    engine.ForEachObject([&](platform::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        const platform::Vec2 at = CanvasPixelOf(engine, platform::TouchPointOf(object), view);
        nlohmann::json entry = platform::DescribeObject(object);
        entry["x"] = at.x;
        entry["y"] = at.y;
        entry["pulse"] = Pulses(object);
        if (entry.contains("colliderSize") && engine.mainCamera()) {
            // halfWidth is half the world width in view, so a view of 1600 pixels and a half width
            // of 8 give 100 pixels per unit; a collider 2 units wide is then 200 pixels.
            const float pixelsPerUnit = view.width / (2 * engine.mainCamera()->halfWidth());
            entry["colliderPixels"] = {entry["colliderSize"][0].get<float>() * pixelsPerUnit,
                                       entry["colliderSize"][1].get<float>() * pixelsPerUnit};
        }
        objects.push_back(std::move(entry));
    });
    return nlohmann::json{{"scene", engine.sceneName()}, {"objects", objects}}.dump();
}

}  // namespace web
