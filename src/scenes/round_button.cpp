#include "scenes/round_button.hpp"

#include "platform/box_collider_2d.hpp"
#include "platform/canvas_button.hpp"
#include "scenes/scene_pieces.hpp"

namespace {
// The icon fills most of the disc and leaves its rim free.
constexpr float kIconShare = 0.6f;
constexpr float kSymbolShare = 0.42f;
constexpr platform::Color kWhite{255, 255, 255, 255};

// The disc's picture and, on a child, its icon or symbol.
void DrawRoundButton(platform::GameObject& object, const RoundButtonLook& look) {
    pieces::AddPicture(object, look.disc, {look.size, look.size}, look.sortingOrder);
    // A plain disc gets no "icon" child, so code looking for that child must expect none.
    if (look.icon.empty() && look.symbol.empty()) return;
    platform::GameObject& icon = object.AddChild("icon");
    // A picture wins over a symbol when a look names both.
    if (!look.icon.empty()) {
        const float side = look.size * kIconShare;
        pieces::AddPicture(icon, look.icon, {side, side}, look.sortingOrder + 1);
    } else {
        pieces::AddText(icon, look.symbol, look.size * kSymbolShare, look.sortingOrder + 1, kWhite);
    }
}
}  // namespace

void DressAsRoundButton(platform::GameObject& object, const RoundButtonLook& look) {
    DrawRoundButton(object, look);
    object.Add<platform::BoxCollider2D>(platform::Vec2{look.size, look.size});
}

platform::GameObject& MakeCanvasRoundButton(platform::GameObject& object,
                                            platform::GameObject& target, std::string message,
                                            const RoundButtonLook& look) {
    DressAsRoundButton(object, look);
    object.Add<platform::CanvasButton>(target.ref(), std::move(message));
    return object;
}

platform::GameObject& RoundButton(platform::Scene& scene, const RoundButtonDef& def) {
    platform::GameObject& button = pieces::Place(scene, def.parent, def.name, def.at);
    DrawRoundButton(button, def.look);
    // Menu and dialog buttons sink in under the finger and act when it lifts over them.
    const float size = def.look.size;
    pieces::MakeTappable(button, *def.target, def.message, {size, size}).actOnRelease = true;
    return button;
}
