#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/sprite_button.hpp"

// One level button of a level list, as the scene fills it in: the button, its star objects
// and the lock shown over it while the level is locked.
struct LevelData {
    platform::Ref<platform::SpriteButton> levelButtons;
    std::vector<platform::ObjectRef> starsList;
    platform::ObjectRef lockSprites;
};
