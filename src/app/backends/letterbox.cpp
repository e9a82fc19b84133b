/*
 * Fits the game's view into a target of any size and maps target pixels back to scene points.
 * Letterbox gives the rectangle that PixelToWorld then takes as its view, so both must use the
 * same target size.
 */
#include "app/backends/letterbox.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera.hpp"
#include "platform/draw_list.hpp"
#include "platform/engine.hpp"

namespace backends {

PixelRect Letterbox(int width, int height) {
    // A target without area counts as 1 pixel, so the view's sides, which PixelToWorld divides by,
    // are never 0.
    width = std::max(width, 1);
    height = std::max(height, 1);
    constexpr float aspect = platform::Camera::kAspect;
    PixelRect r{0, 0, width, height};
    if (width > height * aspect) {
        // Too wide: 2000x900 gives a view 1600 wide with x at 200, a 200 pixel bar on each side.
        r.width = std::max(1, static_cast<int>(std::lround(height * aspect)));
        r.x = (width - r.width) / 2;
    } else {
        r.height = std::max(1, static_cast<int>(std::lround(width / aspect)));
        r.y = (height - r.height) / 2;
    }
    return r;
}

platform::Vec2 PixelToWorld(const platform::Engine& engine, float x, float y, PixelRect view) {
    const platform::Vec3 local{x - view.x, y - view.y, 0};
    if (const platform::Camera* camera = engine.mainCamera()) {
        const platform::Vec3 w = camera->ScreenToWorld(local, view.width, view.height);
        return {w.x, w.y};
    }
    const platform::DrawView d;
    // Pixel rows count downwards and scene y upwards, hence the swapped subtraction for y: local.y
    // 0 gives centerY + halfHeight.
    return {d.centerX + (local.x / view.width - 0.5f) * 2 * d.halfWidth,
            d.centerY + (0.5f - local.y / view.height) * 2 * d.halfHeight};
}

}  // namespace backends
