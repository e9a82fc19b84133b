#pragma once

#include <cmath>
#include "app/backends/letterbox.hpp"

#include "platform/draw_damage.hpp"
#include "platform/draw_list.hpp"

namespace backends {

// Scene units to target pixels for one frame: the draw list's view fitted into the game view.
// Scene y grows upwards, pixel y downwards.
struct ViewMapping {
    float originX, originY;  // pixel of the view's centre
    float centerX, centerY;  // scene point of the view's centre
    float pixelsPerUnit;

    static ViewMapping Of(const platform::DrawView& view, PixelRect pixels) {
        return {pixels.x + pixels.width / 2.f, pixels.y + pixels.height / 2.f, view.centerX,
                view.centerY, pixels.height / (2 * view.halfHeight)};
    }

    platform::Vec2 ToPixel(float x, float y) const {
        return {originX + (x - centerX) * pixelsPerUnit, originY - (y - centerY) * pixelsPerUnit};
    }
};

// The whole pixels a box of the scene may paint, with room for smooth scaling, which blends
// a picture's edge into the pixels beside it.
inline PixelRect PixelsOf(const platform::DamageBox& box, const ViewMapping& m) {
    constexpr int kBleed = 2;
    const platform::Vec2 topLeft = m.ToPixel(box.left, box.top);
    const platform::Vec2 bottomRight = m.ToPixel(box.right, box.bottom);
    const int x0 = static_cast<int>(std::floor(topLeft.x)) - kBleed;
    const int y0 = static_cast<int>(std::floor(topLeft.y)) - kBleed;
    const int x1 = static_cast<int>(std::ceil(bottomRight.x)) + kBleed;
    const int y1 = static_cast<int>(std::ceil(bottomRight.y)) + kBleed;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Drawings below half a pixel or fully transparent are skipped.
inline bool Invisible(float width, float height, unsigned char alpha) {
    return width < 0.5f || height < 0.5f || alpha == 0;
}

}  // namespace backends
