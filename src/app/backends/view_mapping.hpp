#pragma once

#include "app/backends/letterbox.hpp"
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

// Drawings below half a pixel or fully transparent are skipped.
inline bool Invisible(float width, float height, unsigned char alpha) {
    return width < 0.5f || height < 0.5f || alpha == 0;
}

}  // namespace backends
