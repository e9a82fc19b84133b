/*
 * Creates and places the objects that scene builders are made of, in layers: Place makes an empty
 * object, AddPicture and AddText put a component on one, and Picture and Text do both in one call.
 * MakeTappable and TapBlocker add the boxes that take taps. The functions keep no state; a new
 * object belongs to the scene or to its parent object, and the caller gets a reference to adjust
 * the result further.
 */
#include "scenes/scene_pieces.hpp"

#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"

namespace pieces {
namespace {
// The blocker reaches a little past the edges of the view (kViewSize).
constexpr platform::Vec2 kWholeView{18.5f, 10.5f};
constexpr platform::Color kDim{30, 22, 14, 150};
}  // namespace

platform::GameObject& MainCamera(platform::Scene& scene, platform::Vec2 at) {
    platform::GameObject& camera = scene.Create("Main Camera");
    camera.SetLocalPosition({at.x, at.y, -10});
    // The size counts from the centre to the top edge, so half of 10 shows 10 units of height.
    camera.Add<platform::Camera>().orthographicSize = kViewSize.y / 2;
    return camera;
}

platform::GameObject& Place(platform::Scene& scene, platform::GameObject* parent, std::string name,
                            platform::Vec2 at) {
    platform::GameObject& object =
        parent ? parent->AddChild(std::move(name)) : scene.Create(std::move(name));
    // The world position is set after the object has its parent, so a parent away from the origin
    // does not shift it.
    object.SetPosition({at.x, at.y, 0});
    return object;
}

platform::GameObject& Template(platform::Scene& scene, std::string name, platform::Vec2 at) {
    platform::GameObject& object = scene.CreateTemplate(std::move(name));
    object.SetLocalPosition({at.x, at.y, 0});
    return object;
}

platform::Sprite& AddPicture(platform::GameObject& object, std::string picture, platform::Vec2 size,
                             int order) {
    return object.Add<platform::Sprite>(std::move(picture), size, order);
}

platform::TextLabel& AddText(platform::GameObject& object, std::string text, float height,
                             int order, platform::Color color) {
    auto& label = object.Add<platform::TextLabel>(std::move(text), height, order);
    label.color = color;
    return label;
}

platform::GameObject& Picture(platform::Scene& scene, platform::GameObject* parent,
                              std::string name, std::string picture, platform::Vec2 at,
                              platform::Vec2 size, int order) {
    platform::GameObject& object = Place(scene, parent, std::move(name), at);
    AddPicture(object, std::move(picture), size, order);
    return object;
}

platform::GameObject& Text(platform::Scene& scene, platform::GameObject* parent, std::string name,
                           std::string text, platform::Vec2 at, float height, int order,
                           platform::Color color) {
    platform::GameObject& object = Place(scene, parent, std::move(name), at);
    AddText(object, std::move(text), height, order, color);
    return object;
}

platform::GameObject& FitIn(platform::GameObject& label, float width) {
    // An object without a text label is returned unchanged.
    if (auto* text = label.Get<platform::TextLabel>()) text->FitTo(width);
    return label;
}

// A 3D box: it takes presses and rays but stays out of the 2D physics, so a button never
// touches the bag, the purse or the money box.
platform::SpriteButton& MakeTappable(platform::GameObject& object, platform::GameObject& target,
                                     std::string message, platform::Vec2 size) {
    object.Add<platform::BoxCollider3D>(platform::Vec3{size.x, size.y, 0.2f});
    return object.Add<platform::SpriteButton>(target.ref(), std::move(message));
}

platform::GameObject& TapBlocker(platform::Scene& scene, platform::GameObject& dialog, int order) {
    // The blocker is centred on the dialog, not on the camera. It overhangs the view by 0.36 at
    // the sides and 0.25 above and below, so the dialog has to sit within that distance of the
    // view's centre for full cover.
    const platform::Vec3 at = dialog.position();
    platform::GameObject& blocker = Place(scene, &dialog, dialog.name + "Blocker", {at.x, at.y});
    // The order has to lie under that of the dialog's own pieces, or the dimming would be drawn
    // over them.
    AddPicture(blocker, "extra/dim", kWholeView, order).tint = kDim;
    blocker.Add<platform::BoxCollider3D>(platform::Vec3{kWholeView.x, kWholeView.y, 0.2f});
    return blocker;
}

}  // namespace pieces
