#pragma once

#include <string>

#include "platform/component.hpp"
#include "platform/vec.hpp"

namespace platform {

struct Color {
    unsigned char r = 255, g = 255, b = 255, a = 255;
};

// A picture drawn at its object's place. The picture is an SVG file under the resources'
// "art/" folder, named without the folder and ending ("goods/apple").
class Sprite : public Cloneable<Sprite> {
public:
    Sprite() = default;
    Sprite(std::string picture_, Vec2 size_, int sortingOrder_ = 0)
        : picture(std::move(picture_)), size(size_), sortingOrder(sortingOrder_) {}

    std::string picture;   // the sprite definition shown; the shop compares it
    Vec2 size{1, 1};       // in scene units, before the object's scale
    int sortingOrder = 0;  // higher is drawn on top
    bool flipX = false;    // mirrored horizontally
    bool visible = true;   // the renderer's own switch
    Color tint;

    const char* TypeName() const override { return "Sprite"; }
};

}  // namespace platform
