/*
 * Turns a click into a sound and a message, or into nothing when a condition fails.
 */
#include "platform/canvas_button.hpp"

#include "platform/engine.hpp"
#include "platform/script.hpp"

namespace platform {

void CanvasButton::Click() {
    if (!enabled() || !interactable || message.empty()) return;
    GameObject* targetObject = target.get();
    if (!targetObject) return;
    // Without a scene the sound is skipped, but the message still goes out.
    if (gameObject().scene()) gameObject().scene()->engine().services().PlayButtonSound();
    SendMessage(targetObject, message);
}

}  // namespace platform
