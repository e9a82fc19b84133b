/*
 * Hands SpriteButton a callback that stores the pressed button's reference in GameManager; a
 * button without a message leaves ButtonTag as it was.
 */
#include "core/button_press_record.hpp"

#include "core/game_manager.hpp"
#include "platform/game_object.hpp"
#include "platform/sprite_button.hpp"

void InstallButtonPressRecord() {
    platform::SpriteButton::SetPressRecorder([](platform::GameObject& button, bool hasMessage) {
        GameManager& gm = GameManager::Instance();
        if (hasMessage) gm.ButtonTag = button.ref();
        gm.gm = button.ref();
    });
}
