#include "app/backends/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/files.hpp"

namespace backends {
namespace {

SDL_RendererFlip FlipOf(const platform::DrawCommand& c) {
    int flip = SDL_FLIP_NONE;
    if (c.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (c.flipY) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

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
}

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
}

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
    SDL_RenderCopyExF(renderer_, texture, nullptr, &box, 0, nullptr, FlipOf(c));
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
    SDL_RenderCopyExF(renderer_, texture, nullptr, &box, -c.rotation, nullptr, FlipOf(c));
}

void SdlRenderer::DrawText(const platform::DrawCommand& c, const ViewMapping& m) {
    const float capHeight = c.textHeight * m.pixelsPerUnit;
    if (Invisible(capHeight, capHeight, c.color.a)) return;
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
    const float top = anchor.y - (line->capTop + line->capHeight / 2) * k;
    const SDL_FRect box{left, top, w, h};
    const SDL_FPoint pivot{anchor.x - left, anchor.y - top};
    Tint(line->texture, c.color);
    SDL_RenderCopyExF(renderer_, line->texture, nullptr, &box, -c.rotation, &pivot, SDL_FLIP_NONE);
}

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
