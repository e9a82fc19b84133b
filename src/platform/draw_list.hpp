#pragma once

#include <string>
#include <vector>

#include "platform/sprite.hpp"
#include "platform/text_label.hpp"

namespace platform {

class Engine;

// One thing to draw, in scene units. A backend turns the picture name ("goods/apple") into its
// file (<assets>/art/goods/apple.svg) and the scene units into pixels.
struct DrawCommand {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;

    std::string picture;  // Image: the picture name
    std::string text;     // Text: the line to write

    // Image: the centre of the picture. Text: the anchor point; the line is centred on it,
    // starts at it or ends at it (align), and the middle of its capital letters lies on it.
    float x = 0, y = 0;
    float width = 0, height = 0;  // Image: size in scene units, after the object's scale
    float rotation = 0;           // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;
    Color color;  // Image: the tint and alpha. Text: the letters' colour and alpha.

    float textHeight = 0;  // Text: height of a capital letter in scene units
    TextAlign align = TextAlign::Center;
    bool bold = true;

    int sortingOrder = 0;
    int sceneOrder = 0;  // its place in the scene's order: the tie-break of equal sorting orders
};

// The part of the scene the main camera shows, and the colour behind everything.
struct DrawView {
    float centerX = 0, centerY = 0;
    float halfWidth = 5 * 16.f / 9.f, halfHeight = 5;
    Color background{240, 232, 214, 255};
};

struct DrawList {
    DrawView view;
    std::vector<DrawCommand> commands;  // back to front
};

// What the scene shows now: the visible sprites and labels of objects active in the hierarchy,
// moved by their animation players, and the particles of playing bursts. Sorted by sorting
// order; equal orders keep the scene's order, so later objects are drawn over earlier ones.
// Reads the scene only; nothing in it changes.
DrawList BuildDrawList(const Engine& engine);
// The same into a list kept from the last frame, reusing its room: what a window does every
// frame, so that drawing asks for no memory.
void BuildDrawList(const Engine& engine, DrawList& list);

}  // namespace platform
