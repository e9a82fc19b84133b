#pragma once

namespace platform {
class Engine;
}

// The category and level selection "SelectMenuType": the category choice, three lists of ten
// levels with locks and star badges, the helicopter marker and the loading screen.
void RegisterSelectMenuTypeScene(platform::Engine& engine);
