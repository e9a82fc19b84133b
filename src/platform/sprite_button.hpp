#pragma once

#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace platform {

// A tappable sprite: a press on its object's collider sends a named message to the scripts of
// its target object. A disabled button sends nothing; the pointer layer answers the press with
// a shake. A button that acts on release (menu and dialog buttons) sends its message when the
// finger that pressed it lifts over it: sliding off first cancels.
class SpriteButton : public Cloneable<SpriteButton> {
public:
    SpriteButton() = default;
    SpriteButton(ObjectRef target_, std::string message_)
        : target(std::move(target_)), message(std::move(message_)) {}

    ObjectRef target;
    std::string message;         // sent when the button is pressed down
    std::string releaseMessage;  // sent when the pointer that pressed it lets go (may be empty)
    bool actOnRelease = false;   // message sent at the lift over the button, not at the press
    bool clicks = true;  // false where the message's handler answers with a sound of its own

    // Called by the pointer layer: the finger comes down on the button, lifts (anywhere), and
    // lifts over the button.
    void Press();
    void Release();
    void Click();

    // The game records every pressed button before its message goes out; it installs this
    // once. Arguments: the button's object, and whether its message name is not empty.
    using PressRecorder = std::function<void(GameObject& button, bool hasMessage)>;
    static void SetPressRecorder(PressRecorder recorder);

    const char* TypeName() const override { return "SpriteButton"; }
};

}  // namespace platform
