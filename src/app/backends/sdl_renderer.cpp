#include "app/backends/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/files.hpp"

namespace backends {
namespace {

// The flags are combined as an int because C++ does not convert the result of | back to the enum
// by itself.
SDL_RendererFlip FlipOf(const platform::DrawCommand& c) {
    int flip = SDL_FLIP_NONE;
    if (c.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (c.flipY) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

// SDL keeps these values on the texture, so they are set before each copy; otherwise a texture
// used twice would keep the tint of its previous draw.
void Tint(SDL_Texture* texture, const platform::Color& color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

SDL_Rect PixelBox(const platform::DamageBox& box, const ViewMapping& m) {
    const PixelRect r = PixelsOf(box, m);
    return {r.x, r.y, r.width, r.height};
}

long AreaOf(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& assetFolder)
    : renderer_(renderer),
      pictures_(renderer, platform::JoinPath(assetFolder, "art")),
      texts_(renderer) {
    // Pictures are rasterised near their drawn size; smooth scaling hides the small rest.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The renderer is not destroyed here. It must still exist at this point, because
// SDL_DestroyRenderer frees its textures itself.
SdlRenderer::~SdlRenderer() {
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

void SdlRenderer::Draw(const platform::DrawList& list, const SDL_Rect& viewport) {
    const platform::DrawView& view = list.view;
    SDL_RenderSetClipRect(renderer_, &viewport);
    pictures_.BeginFrame();
    const ViewMapping m = ViewMapping::Of(view, {viewport.x, viewport.y, viewport.w, viewport.h});
    std::size_t first = 0;
    if (!list.commands.empty() && DrawOpaqueBackdrop(list.commands.front(), m, viewport)) {
        first = 1;
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, view.background.r, view.background.g, view.background.b,
                               255);
        SDL_RenderFillRect(renderer_, &viewport);
    }
    for (std::size_t i = first; i < list.commands.size(); ++i) DrawEntry(list.commands[i], m);
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_.EndFrame();
    texts_.EndFrame();
}

void SdlRenderer::DrawEntry(const platform::DrawCommand& c, const ViewMapping& m) {
    if (c.kind == platform::DrawCommand::Kind::Image)
        DrawImage(c, m);
    else
        DrawText(c, m);
}

PaintedArea SdlRenderer::DrawChanges(const platform::DrawList& list, PixelRect view) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const int size[6] = {view.x, view.y, view.width, view.height, width, height};
    if (!std::equal(std::begin(size), std::end(size), std::begin(changesSize_))) {
        std::copy(std::begin(size), std::end(size), std::begin(changesSize_));
        changes_.Forget();
    }
    const platform::DrawDamage& damage = changes_.Next(list);
    PaintedArea painted;
    const long standInsBefore = pictures_.standIns();
    if (damage.full) {
        DrawWithBars(list, view);
        painted.pixels = static_cast<long>(width) * height;
        painted.entries = static_cast<int>(list.commands.size());
        painted.rectangles = 1;
        const SDL_Rect viewport{view.x, view.y, view.width, view.height};
        const ViewMapping m = ViewMapping::Of(list.view, view);
        for (const platform::DrawCommand& c : list.commands) {
            const SDL_Rect box = PixelBox(platform::BoundsOf(c), m);
            SDL_Rect covered;
            if (SDL_IntersectRect(&viewport, &box, &covered))
                painted.coveredPixels += AreaOf(covered);
        }
    } else if (!damage.nothing()) {
        const SDL_Rect viewport{view.x, view.y, view.width, view.height};
        const ViewMapping m = ViewMapping::Of(list.view, view);
        pictures_.BeginFrame();
        for (const platform::DamageBox& box : damage.boxes) {
            const SDL_Rect reach = PixelBox(box, m);
            SDL_Rect part;
            if (SDL_IntersectRect(&viewport, &reach, &part))
                DrawPart(list, part, m, viewport, painted);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        pictures_.EndFrame();
        texts_.EndFrame();
    }
    // A picture still being made was left out or drawn from another size: all again next time.
    if (pictures_.standIns() != standInsBefore) changes_.Forget();
    return painted;
}

// One damaged part, as a whole frame would draw it there: the backdrop or the background, then
// every entry that reaches into it, clipped to it.
void SdlRenderer::DrawPart(const platform::DrawList& list, const SDL_Rect& part,
                           const ViewMapping& m, const SDL_Rect& viewport, PaintedArea& painted) {
    SDL_RenderSetClipRect(renderer_, &part);
    part_ = &part;
    ++painted.rectangles;
    painted.pixels += AreaOf(part);
    std::size_t first = 0;
    if (!list.commands.empty() && DrawOpaqueBackdrop(list.commands.front(), m, viewport)) {
        first = 1;
        ++painted.entries;
        painted.coveredPixels += AreaOf(part);
    } else {
        const platform::Color& bg = list.view.background;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, &part);
    }
    for (std::size_t i = first; i < list.commands.size(); ++i) {
        const platform::DrawCommand& c = list.commands[i];
        const SDL_Rect box = PixelBox(platform::BoundsOf(c), m);
        SDL_Rect covered;
        if (!SDL_IntersectRect(&part, &box, &covered)) continue;
        DrawEntry(c, m);
        ++painted.entries;
        painted.coveredPixels += AreaOf(covered);
    }
    part_ = nullptr;
}

// For a 1000 x 600 output and an 800 x 600 view at x = 100, the top and bottom bars have height 0
// and are skipped, while the left and right ones are each 100 wide.
void SdlRenderer::DrawWithBars(const platform::DrawList& list, PixelRect view) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Only the bars: the view itself is painted over in full.
    const SDL_Rect bars[] = {
        {0, 0, width, view.y},
        {0, view.y + view.height, width, height - view.y - view.height},
        {0, view.y, view.x, view.height},
        {view.x + view.width, view.y, width - view.x - view.width, view.height},
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    Draw(list, SDL_Rect{view.x, view.y, view.width, view.height});
}

// The scene's backdrop, when it hides everything behind it: copied as it is, with no blending
// and no fill beneath. False (nothing drawn) when the first picture is not such a backdrop.
bool SdlRenderer::DrawOpaqueBackdrop(const platform::DrawCommand& c, const ViewMapping& m,
                                     const SDL_Rect& viewport) {
    if (c.kind != platform::DrawCommand::Kind::Image || c.rotation != 0 || c.color.r != 255 ||
        c.color.g != 255 || c.color.b != 255 || c.color.a != 255)
        return false;
    const float w = c.width * m.pixelsPerUnit, h = c.height * m.pixelsPerUnit;
    const platform::Vec2 centre = m.ToPixel(c.x, c.y);
    const SDL_FRect box{centre.x - w / 2, centre.y - h / 2, w, h};
    if (box.x > viewport.x || box.y > viewport.y || box.x + box.w < viewport.x + viewport.w ||
        box.y + box.h < viewport.y + viewport.h)
        return false;
    bool opaque = false;
    SDL_Texture* texture =
        pictures_.Get(c.picture, static_cast<int>(std::ceil(std::max(w, h))), &opaque);
    if (!texture || !opaque) return false;
    Tint(texture, c.color);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    CopyInsidePart(texture, box, FlipOf(c));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::DrawImage(const platform::DrawCommand& c, const ViewMapping& m) {
    const float w = c.width * m.pixelsPerUnit, h = c.height * m.pixelsPerUnit;
    if (Invisible(w, h, c.color.a)) return;
    const platform::Vec2 centre = m.ToPixel(c.x, c.y);
    const SDL_FRect box{centre.x - w / 2, centre.y - h / 2, w, h};
    SDL_Texture* texture = pictures_.Get(c.picture, static_cast<int>(std::ceil(std::max(w, h))));
    if (!texture) {
        texture = Placeholder();
        if (!texture) return;
    } else {
        Tint(texture, c.color);
    }
    // Scene angles turn counter-clockwise with y up; SDL's turn clockwise with y down.
    if (c.rotation == 0)
        CopyInsidePart(texture, box, FlipOf(c));
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &box, -c.rotation, nullptr, FlipOf(c));
}

void SdlRenderer::DrawText(const platform::DrawCommand& c, const ViewMapping& m) {
    const float capHeight = c.textHeight * m.pixelsPerUnit;
    if (Invisible(capHeight, capHeight, c.color.a)) return;
    // Asks for a whole pixel size; the factor k below makes up the difference. If 30 pixels are
    // wanted and the line has capitals of 28, a width of 140 becomes 150.
    const TextCache::Line* line =
        texts_.Get(c.text, static_cast<int>(std::lround(capHeight)), c.bold);
    if (!line || line->capHeight <= 0) return;
    // The font's sizes come in whole points; stretch the last bit to the exact height.
    const float k = capHeight / line->capHeight;
    const float w = line->width * k, h = line->height * k;
    const platform::Vec2 anchor = m.ToPixel(c.x, c.y);
    float left = anchor.x - w / 2;
    if (c.align == platform::TextAlign::Left) left = anchor.x;
    if (c.align == platform::TextAlign::Right) left = anchor.x - w;
    // Centres the capitals, not the whole texture, on the anchor: with capTop 6, capHeight 28 and
    // k = 1, the top lies 20 pixels above it.
    const float top = anchor.y - (line->capTop + line->capHeight / 2) * k;
    const SDL_FRect box{left, top, w, h};
    // SDL takes the pivot relative to the box's corner. Using the anchor makes left-aligned text
    // turn about its left end, not its middle.
    const SDL_FPoint pivot{anchor.x - left, anchor.y - top};
    Tint(line->texture, c.color);
    SDL_RenderCopyExF(renderer_, line->texture, nullptr, &box, -c.rotation, &pivot, SDL_FLIP_NONE);
}

// SDL's software renderer scales a picture that reaches past the target into a picture of its
// own first, whole: a large backdrop drawn again for a small part would cost a whole frame's
// drawing each time. So while a part is drawn, such a copy takes only the pixels of the
// picture that fall into the part (whole source pixels, the box shrunk to match).
void SdlRenderer::CopyInsidePart(SDL_Texture* texture, const SDL_FRect& box,
                                 SDL_RendererFlip flip) {
    int tw = 0, th = 0;
    if (!part_ || !software_ || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 ||
        box.w <= 0 || box.h <= 0) {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &box, 0, nullptr, flip);
        return;
    }
    const float kx = tw / box.w, ky = th / box.h;
    // The part in the picture's own pixels, from its left and top as drawn, and a little more:
    // SDL rounds the box to whole pixels, which must not leave a seam inside the part.
    const float more = 2;
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    float x0 = std::max(0.f, std::floor((std::max<float>(part_->x, box.x) - box.x) * kx) - more);
    float x1 = std::min(
        fw, std::ceil((std::min<float>(part_->x + part_->w, box.x + box.w) - box.x) * kx) + more);
    float y0 = std::max(0.f, std::floor((std::max<float>(part_->y, box.y) - box.y) * ky) - more);
    float y1 = std::min(
        fh, std::ceil((std::min<float>(part_->y + part_->h, box.y + box.h) - box.y) * ky) + more);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_FRect dst{box.x + x0 / kx, box.y + y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky};
    // A mirrored picture takes its pixels from the other side.
    if (flip & SDL_FLIP_HORIZONTAL) {
        const float left = fw - x1, right = fw - x0;
        x0 = left;
        x1 = right;
    }
    if (flip & SDL_FLIP_VERTICAL) {
        const float top = fh - y1, bottom = fh - y0;
        y0 = top;
        y1 = bottom;
    }
    const SDL_Rect src{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                       static_cast<int>(y1 - y0)};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, flip);
}

// Made at first need and kept until the destructor. After a failure nothing is kept, so the next
// call tries again and callers must expect null.
SDL_Texture* SdlRenderer::Placeholder() {
    if (placeholder_) return placeholder_;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return placeholder_;
}

}  // namespace backends
