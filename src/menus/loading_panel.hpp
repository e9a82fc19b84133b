#pragma once

#include "platform/game_object.hpp"

// The loading screen's scripts sit on an object inside a holder inside the loading panel; at
// the end of the bar's animation they hide the whole panel, wherever they are in it.
inline void HideLoadingPanel(platform::GameObject& scriptObject) {
    platform::GameObject* holder = scriptObject.parent();
    if (platform::GameObject* panel = holder ? holder->parent() : nullptr) panel->SetActive(false);
}
