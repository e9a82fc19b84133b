#pragma once

#include <string>
#include <unordered_map>

#include "app/backends/letterbox.hpp"
#include "app/backends/view_mapping.hpp"
#include "platform/draw_damage.hpp"
#include "platform/draw_list.hpp"

namespace web {

// Draws the scene's draw list on the page's canvas. The page keeps the pictures (the SVG art,
// drawn by the browser) and lines of text under small numbers, so a frame sends numbers, not
// names; each name crosses over once. A frame draws only where the picture changed since the
// last one (nothing when it is the same); the canvas keeps the rest.
class CanvasPainter {
public:
    // view: where the game's 16:9 picture lies in the canvas, in canvas pixels.
    void Paint(const platform::DrawList& list, backends::PixelRect view, int canvasWidth,
               int canvasHeight);

private:
    void PaintPart(const platform::DrawList& list, const platform::DamageBox& box,
                   backends::PixelRect view, const backends::ViewMapping& m);
    void PaintEntry(const platform::DrawCommand& c, const backends::ViewMapping& m);
    void PaintImage(const platform::DrawCommand& c, const backends::ViewMapping& m);
    void PaintText(const platform::DrawCommand& c, const backends::ViewMapping& m);
    int PictureId(const std::string& picture);
    int TextId(const std::string& text);

    std::unordered_map<std::string, int> pictures_;
    std::unordered_map<std::string, int> texts_;
    platform::DamageTracker changes_;
    int lastSize_[6] = {};  // the view and canvas size of the last frame
};

}  // namespace web
