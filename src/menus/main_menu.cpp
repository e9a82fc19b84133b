/*
 * Resets the time scale when the menu starts, and turns two button messages into a scene load and
 * a store link.
 */
#include "menus/main_menu.hpp"

#include "parents/game_settings.hpp"
#include "platform/engine.hpp"

void MainMenu::Start() {
    engine().SetTimeScale(1);
}

void MainMenu::Play() {
    engine().LoadScene("SelectMenuType");
}

void MainMenu::rateus() {
    const std::string address = GameSettings::StoreAddress();
    // With an empty address the tap does nothing.
    if (!address.empty()) engine().services().OpenUrl(address);
}

void MainMenu::Messages(platform::MessageTable& t) {
    t.On("Play", [this] { Play(); });
    t.On("rateus", [this] { rateus(); });
}
