/*
 * Draws into an SDL surface in memory through a software renderer, with the same drawing class a
 * window uses. Render paints the whole list and RenderChanges only the differences; both flush, so
 * pixels and SavePng read a finished frame straight from the surface. Create makes the surface,
 * the renderer on it and the drawing object in that order, and Impl takes them down in reverse.
 */
#include "app/backends/headless_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "app/backends/letterbox.hpp"
#include "app/backends/sdl_renderer.hpp"
#include "platform/log.hpp"

namespace backends {

struct HeadlessBackend::Impl {
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> drawing;

    // The drawing object uses the renderer and the renderer writes into the surface, so each goes
    // before what it relies on.
    ~Impl() {
        drawing.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (frame) SDL_FreeSurface(frame);
    }
};

std::unique_ptr<HeadlessBackend> HeadlessBackend::Create(int width, int height,
                                                         const std::string& assetFolder) {
    auto impl = std::make_unique<Impl>();
    // A software renderer on a surface needs no video driver at all.
    impl->frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (impl->frame) impl->renderer = SDL_CreateSoftwareRenderer(impl->frame);
    // One check covers both failures: without a surface the renderer stays null too.
    if (!impl->renderer) {
        platform::Log(std::string("no headless frame: ") + SDL_GetError());
        return nullptr;
    }
    impl->drawing = std::make_unique<SdlRenderer>(impl->renderer, assetFolder);
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(std::move(impl)));
}

HeadlessBackend::HeadlessBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
HeadlessBackend::~HeadlessBackend() = default;

int HeadlessBackend::width() const {
    return impl_->frame->w;
}
int HeadlessBackend::height() const {
    return impl_->frame->h;
}

void HeadlessBackend::Render(const platform::DrawList& list) {
    impl_->drawing->DrawWithBars(list, Letterbox(impl_->frame->w, impl_->frame->h));
    // The renderer batches its drawing; it must reach the frame before the frame is saved.
    SDL_RenderFlush(impl_->renderer);
    // Both ways of drawing share the one surface, so what was remembered from the last
    // RenderChanges no longer matches the pixels.
    impl_->drawing->ForgetDrawnFrame();
}

PaintedArea HeadlessBackend::RenderChanges(const platform::DrawList& list) {
    const PaintedArea painted =
        impl_->drawing->DrawChanges(list, Letterbox(impl_->frame->w, impl_->frame->h));
    SDL_RenderFlush(impl_->renderer);
    return painted;
}

const std::uint8_t* HeadlessBackend::pixels() const {
    return static_cast<const std::uint8_t*>(impl_->frame->pixels);
}

void HeadlessBackend::SpreadPictureMaking(double millisecondsPerFrame) {
    impl_->drawing->SpreadPictureMaking(millisecondsPerFrame);
}

long HeadlessBackend::picturesMade() const {
    return impl_->drawing->pictures().rasterisations();
}

bool HeadlessBackend::SavePng(const std::string& path) const {
    if (IMG_SavePNG(impl_->frame, path.c_str()) == 0) return true;
    platform::Log("cannot write screenshot " + path + ": " + IMG_GetError());
    return false;
}

}  // namespace backends
