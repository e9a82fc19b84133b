#pragma once

#include <string>

#include "platform/game_object.hpp"
#include "platform/scene.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "platform/vec.hpp"

// Small steps that scene builders repeat: a picture at a place, a label, a button that takes
// taps, a screen that stops taps from reaching what lies below a dialog. Places are scene
// coordinates; a piece made under a parent keeps that world place.
namespace pieces {

// What the main camera shows around its centre: 10 units high at the game's 16:9.
inline constexpr platform::Vec2 kViewSize{17.78f, 10};

// The scene's camera "Main Camera", looking at the place from in front, showing kViewSize.
platform::GameObject& MainCamera(platform::Scene& scene, platform::Vec2 at = {});

// An empty object at a place, under parent, or at the scene's top level when parent is null.
platform::GameObject& Place(platform::Scene& scene, platform::GameObject* parent, std::string name,
                            platform::Vec2 at);
// A template (an object scripts copy), at a place of its own.
platform::GameObject& Template(platform::Scene& scene, std::string name, platform::Vec2 at = {});

platform::Sprite& AddPicture(platform::GameObject& object, std::string picture, platform::Vec2 size,
                             int order);
platform::TextLabel& AddText(platform::GameObject& object, std::string text, float height,
                             int order, platform::Color color = {59, 42, 26, 255});

platform::GameObject& Picture(platform::Scene& scene, platform::GameObject* parent,
                              std::string name, std::string picture, platform::Vec2 at,
                              platform::Vec2 size, int order);
platform::GameObject& Text(platform::Scene& scene, platform::GameObject* parent, std::string name,
                           std::string text, platform::Vec2 at, float height, int order,
                           platform::Color color = {59, 42, 26, 255});

// Marks a label as sitting on a plate, key or tile of that width, which its words must stay
// within in every language, now and whenever its text changes; a long text gets smaller
// letters, so a translation or a long name fits too.
platform::GameObject& FitIn(platform::GameObject& label, float width);

// A sprite button sending message to target's scripts, pressable over a box of that size.
platform::SpriteButton& MakeTappable(platform::GameObject& object, platform::GameObject& target,
                                     std::string message, platform::Vec2 size);

// A dimmed screen over the whole view that takes every tap not meant for the dialog on it.
platform::GameObject& TapBlocker(platform::Scene& scene, platform::GameObject& dialog, int order);

}  // namespace pieces
