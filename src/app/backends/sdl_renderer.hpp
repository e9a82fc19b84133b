#pragma once

#include <string>

#include <SDL.h>

#include "app/backends/painted_area.hpp"
#include "app/backends/picture_cache.hpp"
#include "app/backends/text_cache.hpp"
#include "app/backends/view_mapping.hpp"
#include "platform/draw_damage.hpp"
#include "platform/draw_list.hpp"

namespace backends {

// Draws the game's draw list with an SDL renderer.
// - pictures: SVG files rasterised near the drawn size, stretched to the sprite's size, tinted,
//   rotated about their centre, mirrored; a missing picture is a magenta box (logged once)
// - text: DejaVu Sans (bold or regular), capital letters as tall as the label's height,
//   centred, left or right aligned at the label's position, rotated about that point
// - the view: the camera's rectangle fills the viewport; world y grows upward, screen y
//   downward
// - the backdrop: a first picture that is opaque and covers the whole view is copied without
//   blending, and nothing is filled beneath it (that would only be painted over)
class SdlRenderer {
public:
    // assetFolder holds "art/"; the renderer must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, const std::string& assetFolder);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Fills the viewport (render target pixels) with the background and draws the list into
    // it; nothing is drawn outside it.
    void Draw(const platform::DrawList& list, const SDL_Rect& viewport);
    // Paints the bars around the game's view black and draws the list into the view.
    void DrawWithBars(const platform::DrawList& list, PixelRect view);
    // Brings a target that still holds the picture of the last call up to date: only the parts
    // where the list differs from that call's are drawn again, clipped to them, and nothing at
    // all when it is the same. The first call, a new view and a frame after one whose pictures
    // were not all made yet draw everything, as DrawWithBars.
    PaintedArea DrawChanges(const platform::DrawList& list, PixelRect view);
    // The target lost its picture (a new texture): the next DrawChanges draws everything.
    void ForgetDrawnFrame() { changes_.Forget(); }

    // Spreads the making of pictures not seen before over frames, at most about this many
    // milliseconds a frame (0: all in the frame that first draws them). A window sets it, so a
    // scene seen for the first time comes in over a few smooth frames instead of one stall.
    void SpreadPictureMaking(double millisecondsPerFrame) {
        pictures_.SetPreparationTimePerFrame(millisecondsPerFrame);
    }
    const PictureCache& pictures() const { return pictures_; }

private:
    void DrawImage(const platform::DrawCommand& c, const ViewMapping& m);
    void DrawPart(const platform::DrawList& list, const SDL_Rect& part, const ViewMapping& m,
                  const SDL_Rect& viewport, PaintedArea& painted);
    void DrawEntry(const platform::DrawCommand& c, const ViewMapping& m);
    bool DrawOpaqueBackdrop(const platform::DrawCommand& c, const ViewMapping& m,
                            const SDL_Rect& viewport);
    void DrawText(const platform::DrawCommand& c, const ViewMapping& m);
    void CopyInsidePart(SDL_Texture* texture, const SDL_FRect& box, SDL_RendererFlip flip);
    SDL_Texture* Placeholder();

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    SDL_Texture* placeholder_ = nullptr;
    platform::DamageTracker changes_;
    const SDL_Rect* part_ = nullptr;  // the damaged part being drawn, if one is
    bool software_ = false;           // the renderer scales on the processor
    int changesSize_[6] = {};         // the view and target size of the last DrawChanges
};

}  // namespace backends
