#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class Engine;
class GameObject;

// A picture of the scene's state for tests and bug reports:
//   {"scene": "Sample", "seconds": 2.0, "objects": [{"name", "path", "tag", "active", "position":
//   [x, y, z],
//     "sortingOrder"?, "text"?, "button"?, "collider"?, "colliderSize"?}, ...]}
// "seconds" is the game time played (unscaled), so a run that ended early tells how long it
// went. Every object of the scene and the kept ones, parents before children. "path" joins the
// names from the top-level object down with "/", to tell objects of the same name apart. "active"
// is the object's activity in the hierarchy and "position" its world position. The optional
// keys appear only when the object has such a component: the sorting order of its sprite (or
// else its label), its label's text, whether its button takes presses, whether its collider
// is enabled and the width and height of the upright rectangle around its boxes in world units
// (turned and scaled as the object is), so anyone can measure a target from outside.
nlohmann::json DumpScene(const Engine& engine);
// One object's entry of that picture.
nlohmann::json DescribeObject(const GameObject& object);

}  // namespace platform
