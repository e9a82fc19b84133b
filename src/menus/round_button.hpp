#pragma once

#include <string>

#include "platform/game_object.hpp"
#include "platform/vec.hpp"

// What a round menu button looks like: a coloured disc ("counter/button_round_blue") with a
// white icon picture or a white symbol on top.
struct RoundButtonLook {
    std::string disc = "counter/button_round_blue";
    std::string icon;    // a picture, or empty
    std::string symbol;  // a text symbol such as "✓" when there is no icon
    float size = 1.4f;   // diameter in scene units; a fingertip needs at least 0.9
    int sortingOrder = 20;
};

// Gives a scene object the look of a round button and a collider of its size: the disc on the
// object itself, the icon or symbol on a child named "icon". The caller adds the button.
void DressAsRoundButton(platform::GameObject& object, const RoundButtonLook& look);

// The same look with a canvas button that sends message to target's scripts when tapped.
platform::GameObject& MakeCanvasRoundButton(platform::GameObject& object,
                                            platform::GameObject& target, std::string message,
                                            const RoundButtonLook& look);
