#pragma once

#include <string>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"
#include "platform/vec.hpp"

// The game's round buttons: a coloured disc with a white icon or symbol on it. Menus use them
// as canvas buttons; the counter, the shop and the word shelf as sprite buttons that act when
// the finger lifts over them.

struct RoundButtonLook {
    std::string disc = "counter/button_round_blue";
    std::string icon{};    // a picture, or empty
    std::string symbol{};  // a text symbol such as "✓" when there is no icon
    float size = 1.4f;     // diameter in scene units; a fingertip needs at least 0.9
    int sortingOrder = 20;
};

// Gives a scene object the look of a round button and a box of its size to take taps: the
// disc on the object itself, the icon or symbol on a child named "icon". The caller adds what
// the button does.
void DressAsRoundButton(platform::GameObject& object, const RoundButtonLook& look);

// The look with a canvas button that sends message to target's scripts when tapped.
platform::GameObject& MakeCanvasRoundButton(platform::GameObject& object,
                                            platform::GameObject& target, std::string message,
                                            const RoundButtonLook& look);

// A round button placed in a scene, named field by field:
//   RoundButton(scene, {.name = "PauseButton", .parent = root, .target = &till,
//                       .message = "PauseGameBtn", .at = {-7.8f, 4.3f}, .look = {...}});
struct RoundButtonDef {
    std::string name{};
    platform::GameObject* parent = nullptr;  // none: the scene's top level
    platform::GameObject* target = nullptr;  // whose scripts get the message
    std::string message{};
    platform::Vec2 at{};  // the local place under the parent
    RoundButtonLook look{};
};

// The button of def, with a sprite button that sends its message to the target's scripts when
// the finger that pressed it lifts over it.
platform::GameObject& RoundButton(platform::Scene& scene, const RoundButtonDef& def);
