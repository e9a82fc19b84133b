/*
 * Builds a round button out of a disc sprite, a collider and an optional icon child; the canvas
 * variant dresses the object first and then adds the button that sends the message.
 */
#include "menus/round_button.hpp"

#include "platform/box_collider_2d.hpp"
#include "platform/canvas_button.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

void DressAsRoundButton(platform::GameObject& object, const RoundButtonLook& look) {
    object.Add<platform::Sprite>(look.disc, platform::Vec2{look.size, look.size},
                                 look.sortingOrder);
    object.Add<platform::BoxCollider2D>(platform::Vec2{look.size, look.size});
    // A plain disc gets no child, so callers can't count on finding "icon".
    if (look.icon.empty() && look.symbol.empty()) return;
    platform::GameObject& icon = object.AddChild("icon");
    // The picture wins when both an icon and a symbol are set.
    if (!look.icon.empty()) {
        // At the default size of 1.4 the picture is about 0.81 wide; its sorting order is one
        // higher, so the disc doesn't cover it.
        const float side = look.size * 0.58f;
        icon.Add<platform::Sprite>(look.icon, platform::Vec2{side, side}, look.sortingOrder + 1);
    } else {
        auto& label =
            icon.Add<platform::TextLabel>(look.symbol, look.size * 0.42f, look.sortingOrder + 1);
        label.color = {255, 255, 255, 255};
    }
}

platform::GameObject& MakeCanvasRoundButton(platform::GameObject& object,
                                            platform::GameObject& target, std::string message,
                                            const RoundButtonLook& look) {
    DressAsRoundButton(object, look);
    object.Add<platform::CanvasButton>(target.ref(), std::move(message));
    return object;
}
