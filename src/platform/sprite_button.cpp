/*
 * Turns a press or lift into named messages to the target object's scripts, with one recorder
 * shared by every button. Press goes straight on to Click unless the button acts on release. Click
 * then records, sounds and sends, in that order.
 */
#include "platform/sprite_button.hpp"

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/script.hpp"

namespace platform {
namespace {
SpriteButton::PressRecorder& Recorder() {
    static SpriteButton::PressRecorder recorder;
    return recorder;
}
}  // namespace

void SpriteButton::SetPressRecorder(PressRecorder recorder) {
    Recorder() = std::move(recorder);
}

void SpriteButton::Press() {
    if (!actOnRelease) Click();
}

// Does not test actOnRelease itself: called at the lift for a button that already acted in Press,
// it would send the message twice.
void SpriteButton::Click() {
    if (!enabled()) return;
    GameObject* targetObject = target.get();
    if (!targetObject) return;
    // The press is recorded first, so the handler already finds this button there.
    if (Recorder()) Recorder()(gameObject(), !message.empty());
    if (clicks && gameObject().scene()) gameObject().scene()->engine().services().PlayButtonSound();
    SendMessage(targetObject, message);
}

void SpriteButton::Release() {
    if (enabled()) SendMessage(target.get(), releaseMessage);
}

}  // namespace platform
