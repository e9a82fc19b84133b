#pragma once

namespace platform {
class Engine;
}

// The main menu "Menu": Play, rate, the menu drawer with the music buttons, exit and its
// dialog, and the background music that starts here.
void RegisterMenuScene(platform::Engine& engine);
