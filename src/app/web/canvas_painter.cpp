/*
 * Turns a draw list into calls on the page, sending only what changed. Paint asks the damage
 * tracker for the difference from the last list, then repaints the whole frame or each damaged box
 * in turn. Either way entries pass through PaintEntry, which maps scene units to canvas pixels and
 * hands the page an id, defining that id first when it is new. The tracker, the last size and the
 * two id tables carry over between frames and must stay in step with what the page holds.
 */
#include "app/web/canvas_painter.hpp"

#include <emscripten.h>

#include <algorithm>
#include <iterator>

// The page's side of drawing lives in page/tinytill_page.js (TinyTillPage).

EM_JS(void, page_begin_frame,
      (int width, int height, int x, int y, int w, int h, int r, int g, int b),
      { TinyTillPage.beginFrame(width, height, x, y, w, h, r, g, b); });
// Nonzero means the frame was drawn completely; on zero, Paint does not count it as shown.
EM_JS(int, page_end_frame, (), { return TinyTillPage.endFrame(); });
EM_JS(void, page_begin_changes, (), { TinyTillPage.beginChanges(); });
EM_JS(void, page_begin_part, (int x, int y, int w, int h, int r, int g, int b),
      { TinyTillPage.beginPart(x, y, w, h, r, g, b); });
EM_JS(void, page_end_part, (), { TinyTillPage.endPart(); });
EM_JS(int, page_end_changes, (), { return TinyTillPage.endChanges(); });
EM_JS(void, page_define_picture, (int id, const char* name),
      { TinyTillPage.definePicture(id, UTF8ToString(name)); });
EM_JS(void, page_define_text, (int id, const char* text),
      { TinyTillPage.defineText(id, UTF8ToString(text)); });
EM_JS(void, page_forget_texts, (), { TinyTillPage.forgetTexts(); });
EM_JS(void, page_draw_image,
      (int id, float x, float y, float w, float h, float turn, int flips, int r, int g, int b,
       int a),
      { TinyTillPage.drawImage(id, x, y, w, h, turn, flips, r, g, b, a); });
EM_JS(void, page_draw_text,
      (int id, float x, float y, float capHeight, int align, int bold, float turn, int r, int g,
       int b, int a),
      { TinyTillPage.drawText(id, x, y, capHeight, align, bold, turn, r, g, b, a); });

namespace web {
namespace {

// Counters and timers make new lines all the time; past this many the page starts afresh.
constexpr std::size_t kMostTexts = 2048;

// The area shared by both rectangles. Without one, the width or height comes out zero or negative,
// so callers test both: x 0 to 10 against x 20 to 25 gives x0 = 20, x1 = 10 and a width of -10.
backends::PixelRect Inside(const backends::PixelRect& r, const backends::PixelRect& bounds) {
    const int x0 = std::max(r.x, bounds.x), y0 = std::max(r.y, bounds.y);
    const int x1 = std::min(r.x + r.width, bounds.x + bounds.width);
    const int y1 = std::min(r.y + r.height, bounds.y + bounds.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that merely touch along an edge do not overlap, since their shared width or height is
// 0.
bool Overlap(const backends::PixelRect& a, const backends::PixelRect& b) {
    const backends::PixelRect both = Inside(a, b);
    return both.width > 0 && both.height > 0;
}

// Bit 1 is the x flip and bit 2 the y flip, so an entry flipped both ways sends 3.
int FlipBits(const platform::DrawCommand& c) {
    return (c.flipX ? 1 : 0) | (c.flipY ? 2 : 0);
}

int AlignCode(platform::TextAlign align) {
    switch (align) {
        case platform::TextAlign::Left:
            return -1;
        case platform::TextAlign::Right:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

void CanvasPainter::Paint(const platform::DrawList& list, backends::PixelRect view, int canvasWidth,
                          int canvasHeight) {
    const int size[6] = {view.x, view.y, view.width, view.height, canvasWidth, canvasHeight};
    // Damage is worked out against what the last frame left on the canvas, which no longer fits
    // once the view or canvas size differs. Forgetting has to come before Next to count for this
    // frame. The stored sizes start as zeros, so the first frame with a real canvas takes this
    // path too.
    if (!std::equal(std::begin(size), std::end(size), std::begin(lastSize_))) {
        std::copy(std::begin(size), std::end(size), std::begin(lastSize_));
        changes_.Forget();
    }
    const platform::DrawDamage& damage = changes_.Next(list);
    // Returning before any page call leaves the canvas as it is.
    if (damage.nothing()) return;
    const platform::DrawView& v = list.view;
    const backends::ViewMapping m = backends::ViewMapping::Of(v, view);
    bool complete = false;
    if (damage.full) {
        page_begin_frame(canvasWidth, canvasHeight, view.x, view.y, view.width, view.height,
                         v.background.r, v.background.g, v.background.b);
        for (const platform::DrawCommand& c : list.commands) PaintEntry(c, m);
        complete = page_end_frame() != 0;
    } else {
        page_begin_changes();
        for (const platform::DamageBox& box : damage.boxes) PaintPart(list, box, view, m);
        complete = page_end_changes() != 0;
    }
    // An incomplete frame must not serve as the base for the next difference: an entry that was
    // not drawn would look unchanged and stay missing until something else touched its place.
    if (!complete) changes_.Forget();
}

// One damaged part: the background, then every entry that reaches into it.
void CanvasPainter::PaintPart(const platform::DrawList& list, const platform::DamageBox& box,
                              backends::PixelRect view, const backends::ViewMapping& m) {
    // A box can reach past the picture, so it is cut to the view to keep the background fill off
    // the bars. A box wholly outside ends up without area and is dropped.
    const backends::PixelRect part = Inside(backends::PixelsOf(box, m), view);
    if (part.width <= 0 || part.height <= 0) return;
    const platform::Color& bg = list.view.background;
    page_begin_part(part.x, part.y, part.width, part.height, bg.r, bg.g, bg.b);
    // Walking the whole list in its own order keeps overlapping entries stacked as in a full
    // repaint. Entries are sent at full size, not cut to the part.
    for (const platform::DrawCommand& c : list.commands)
        if (Overlap(backends::PixelsOf(platform::BoundsOf(c), m), part)) PaintEntry(c, m);
    page_end_part();
}

void CanvasPainter::PaintEntry(const platform::DrawCommand& c, const backends::ViewMapping& m) {
    if (c.kind == platform::DrawCommand::Kind::Image)
        PaintImage(c, m);
    else
        PaintText(c, m);
}

// Scene y grows upwards and angles turn counter-clockwise; the canvas's y grows downwards.
void CanvasPainter::PaintImage(const platform::DrawCommand& c, const backends::ViewMapping& m) {
    const float w = c.width * m.pixelsPerUnit, h = c.height * m.pixelsPerUnit;
    // Tested before PictureId is called, so a picture is not defined on the page until an entry
    // using it can be seen.
    if (backends::Invisible(w, h, c.color.a)) return;
    const platform::Vec2 centre = m.ToPixel(c.x, c.y);
    page_draw_image(PictureId(c.picture), centre.x, centre.y, w, h, -c.rotation, FlipBits(c),
                    c.color.r, c.color.g, c.color.b, c.color.a);
}

void CanvasPainter::PaintText(const platform::DrawCommand& c, const backends::ViewMapping& m) {
    const float capHeight = c.textHeight * m.pixelsPerUnit;
    if (backends::Invisible(capHeight, capHeight, c.color.a) || c.text.empty()) return;
    const platform::Vec2 anchor = m.ToPixel(c.x, c.y);
    page_draw_text(TextId(c.text), anchor.x, anchor.y, capHeight, AlignCode(c.align),
                   c.bold ? 1 : 0, -c.rotation, c.color.r, c.color.g, c.color.b, c.color.a);
}

// The table's size before the insert becomes the new id: 0 for the first picture, 1 for the
// second. Nothing is removed from this table, so ids stay unique. The name is sent before the id
// is returned, so the draw call that uses it finds it defined.
int CanvasPainter::PictureId(const std::string& picture) {
    const auto [it, added] = pictures_.try_emplace(picture, static_cast<int>(pictures_.size()));
    if (added) page_define_picture(it->second, picture.c_str());
    return it->second;
}

int CanvasPainter::TextId(const std::string& text) {
    // Only a new text can trigger the clearing; one already in the full table keeps its id. Both
    // sides must forget together, because ids start again at 0 and would otherwise still stand for
    // old lines on the page.
    if (texts_.size() >= kMostTexts && !texts_.count(text)) {
        texts_.clear();
        page_forget_texts();
    }
    const auto [it, added] = texts_.try_emplace(text, static_cast<int>(texts_.size()));
    if (added) page_define_text(it->second, text.c_str());
    return it->second;
}

}  // namespace web
