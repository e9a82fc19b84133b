#pragma once

#include "platform/engine.hpp"

// Brings the grown-up's sound settings to the game: the effects' loudness always; the music's
// loudness, and with switchMusic also whether it plays at all (a child's own music switch in
// the menu is left alone otherwise).
namespace parents {

void ApplySoundSettings(platform::Engine& engine, bool switchMusic);

}  // namespace parents
