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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, view.background.r, view.background.g, view.background.b, 255);
    SDL_RenderFillRect(renderer_, &viewport);

    const ViewMapping m = ViewMapping::Of(view, {viewport.x, viewport.y, viewport.w, viewport.h});
    for (const platform::DrawCommand& c : list.commands) {
        if (c.kind == platform::DrawCommand::Kind::Image)
            DrawImage(c, m);
        else
            DrawText(c, m);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_.EndFrame();
    texts_.EndFrame();
}

void SdlRenderer::DrawWithBars(const platform::DrawList& list, PixelRect view) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Draw(list, SDL_Rect{view.x, view.y, view.width, view.height});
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
