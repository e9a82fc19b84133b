#pragma once

#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace platform {

// A tappable sprite: a press on its object's collider sends a named message to the scripts of
// its target object. A disabled button ignores presses.
class SpriteButton : public Cloneable<SpriteButton> {
public:
    SpriteButton() = default;
    SpriteButton(ObjectRef target_, std::string message_)
        : target(std::move(target_)), message(std::move(message_)) {}

    ObjectRef target;
    std::string message;         // sent when the button is pressed down
    std::string releaseMessage;  // sent when the pointer that pressed it lets go (may be empty)

    // Called by the pointer layer.
    void Press();
    void Release();

    // The game records every pressed button before its message goes out; it installs this
    // once. Arguments: the button's object, and whether its message name is not empty.
    using PressRecorder = std::function<void(GameObject& button, bool hasMessage)>;
    static void SetPressRecorder(PressRecorder recorder);

    const char* TypeName() const override { return "SpriteButton"; }
};

}  // namespace platform
