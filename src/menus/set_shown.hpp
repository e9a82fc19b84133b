#pragma once

#include "platform/game_object.hpp"
#include "platform/ref.hpp"

// Shows or hides an object the scene placed; a reference the scene left empty is skipped.
inline void SetShown(const platform::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}
