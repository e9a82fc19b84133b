#pragma once

namespace platform {
class Engine;
}

// "Category2": each customer first shops along a long aisle, filling the cart from a random
// shopping list, and then pays at the till of the same scene, which sells exactly that list.
void RegisterCategory2Scene(platform::Engine& engine);
