#include "scenes/round_button.hpp"

#include "scenes/scene_pieces.hpp"

namespace {
// The icon fills most of the face and leaves its rim free.
constexpr float kIconShare = 0.62f;
}  // namespace

platform::GameObject& RoundButton(platform::Scene& scene, platform::GameObject* parent,
                                  std::string name, platform::GameObject& target,
                                  std::string message, std::string face, std::string icon,
                                  platform::Vec2 at, float size, int order) {
    platform::GameObject& button =
        pieces::Picture(scene, parent, name, std::move(face), at, {size, size}, order);
    // Menu and dialog buttons sink in under the finger and act when it lifts over them.
    pieces::MakeTappable(button, target, std::move(message), {size, size}).actOnRelease = true;
    pieces::Picture(scene, &button, button.name + "Icon", std::move(icon), at,
                    {size * kIconShare, size * kIconShare}, order + 1);
    return button;
}
