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
    if (!enabled()) return;
    GameObject* targetObject = target.get();
    if (!targetObject) return;
    // The press is recorded first, so the handler already finds this button there.
    if (Recorder()) Recorder()(gameObject(), !message.empty());
    if (gameObject().scene()) gameObject().scene()->engine().services().PlayButtonSound();
    if (message.empty()) return;
    for (Script* script : targetObject->GetAll<Script>()) script->ReceiveMessage(message);
}

void SpriteButton::Release() {
    if (!enabled() || releaseMessage.empty()) return;
    if (GameObject* targetObject = target.get())
        for (Script* script : targetObject->GetAll<Script>())
            script->ReceiveMessage(releaseMessage);
}

}  // namespace platform
