#pragma once

#include <string>

#include "platform/component.hpp"
#include "platform/ref.hpp"

namespace platform {

// A button of the screen's UI. It sends its message to the target's scripts when the pointer
// is released over it after pressing it, if it is interactable. Unlike a sprite button it
// records nothing in the game state.
class CanvasButton : public Cloneable<CanvasButton> {
public:
    CanvasButton() = default;
    CanvasButton(ObjectRef target_, std::string message_)
        : target(std::move(target_)), message(std::move(message_)) {}

    ObjectRef target;
    std::string message;
    bool interactable = true;

    void Click();

    const char* TypeName() const override { return "CanvasButton"; }
};

}  // namespace platform
