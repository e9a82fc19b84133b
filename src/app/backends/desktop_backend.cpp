/*
 * Runs the game in an SDL window. HandleEvents drains SDL's queue and turns window units or finger
 * fractions into output pixels, then scene points for the engine. Present paints the changes into
 * a kept texture and shows it only when something was painted or the window lost its picture. That
 * texture and the drawing object's memory of the last frame must agree, so whatever loses the
 * pixels also calls ForgetDrawnFrame. Without such a texture every frame is drawn whole and
 * presented.
 */
#include "app/backends/desktop_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "app/backends/letterbox.hpp"
#include "app/backends/sdl_renderer.hpp"
#include "app/backends/touch_ids.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace backends {
namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
// New pictures are made in at most this much of a frame, so that a frame stays within 1/60 s
// while a scene seen for the first time comes in.
constexpr double kPictureMakingMsPerFrame = 6;
constexpr double kFrameTime = 1.0 / 60;

}  // namespace

// Owns the SDL objects and the frame state. Open fills it step by step; a field still null or
// false marks a step that did not happen, so the destructor can undo a half-finished set-up.
struct DesktopBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> drawing;
    bool videoStarted = false;
    FrameClock clock;
    TouchIds fingers;
    // The picture of the last frame, kept so that a frame draws only what changed; none when
    // the renderer cannot draw into a texture (then every frame is drawn whole).
    SDL_Texture* frame = nullptr;
    bool framesKept = true;
    bool mustShow = true;  // the window lost its picture: show the kept one again
    double nextFrameDue = 0;

    // Textures belong to the renderer and the renderer to the window, so each goes before what it
    // depends on; another order would leave handles to destroyed objects.
    ~Impl() {
        if (frame) SDL_DestroyTexture(frame);
        drawing.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Point OutputSize() const {
        SDL_Point size{kStartWidth, kStartHeight};
        SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
        return size;
    }
    PixelRect View() const {
        const SDL_Point size = OutputSize();
        return Letterbox(size.x, size.y);
    }
    // Mouse positions come in window units, which differ from pixels on high-density screens.
    SDL_FPoint MouseToOutput(int x, int y) const {
        // For a window 1280 units wide with 2560 output pixels, x = 640 gives 640 * 2560 / 1280 =
        // 1280. The max keeps a window size of 0 from dividing by zero.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        const SDL_Point size = OutputSize();
        return {x * static_cast<float>(size.x) / std::max(ww, 1),
                y * static_cast<float>(size.y) / std::max(wh, 1)};
    }
    void Send(platform::Engine& engine, platform::PointerInput::Kind kind, SDL_FPoint output,
              int touch = 0) {
        engine.pointer().Send({kind, PixelToWorld(engine, output.x, output.y, View()), touch});
    }
    void HandleMouse(platform::Engine& engine, const SDL_Event& e);
    void HandleFinger(platform::Engine& engine, const SDL_Event& e);
    void Draw(const platform::DrawList& list) { drawing->DrawWithBars(list, View()); }
    SDL_Texture* KeptFrame();
    void WaitForFrameTime();
};

// A texture of the window's size to draw into, made again when the size changes.
SDL_Texture* DesktopBackend::Impl::KeptFrame() {
    if (!framesKept) return nullptr;
    // SDL reports the size of the current render target, so the window must be the target before
    // its size is asked for.
    SDL_SetRenderTarget(renderer, nullptr);
    const SDL_Point size = OutputSize();
    int w = 0, h = 0;
    if (frame && SDL_QueryTexture(frame, nullptr, nullptr, &w, &h) == 0 && w == size.x &&
        h == size.y)
        return frame;
    if (frame) SDL_DestroyTexture(frame);
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x,
                              size.y);
    if (!frame) {
        platform::Log(std::string("every frame drawn whole: ") + SDL_GetError());
        // Nothing sets this back, so the failure is logged once and creation is not tried again on
        // every frame.
        framesKept = false;
        return nullptr;
    }
    // The copy to the window must replace its pixels; blending would let the old back buffer show
    // through wherever the texture's alpha is below full.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    // A new texture holds no picture yet, so the next DrawChanges must paint all of it instead of
    // comparing with a frame that went away with the old texture.
    drawing->ForgetDrawnFrame();
    return frame;
}

// A frame with nothing new to show is not presented, so vsync does not pace it: it waits for
// its own turn instead, a sixtieth of a second after the one before.
void DesktopBackend::Impl::WaitForFrameTime() {
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
    // When more than one frame behind, the schedule starts again from now, so a long stall is not
    // followed by a run of frames without waits. Otherwise it keeps its rhythm: due at 10.010 s
    // with the time at 10.0035 s, it sleeps 6 ms (6.5 cut down) and the next frame is due at about
    // 10.027 s.
    if (nextFrameDue < now - kFrameTime) nextFrameDue = now;
    if (nextFrameDue > now) SDL_Delay(static_cast<Uint32>((nextFrameDue - now) * 1000));
    nextFrameDue += kFrameTime;
}

void DesktopBackend::Impl::HandleMouse(platform::Engine& engine, const SDL_Event& e) {
    using Kind = platform::PointerInput::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; take them from there only.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Send(engine, e.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                 MouseToOutput(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Send(engine, Kind::Move, MouseToOutput(e.motion.x, e.motion.y));
            break;
    }
}

// Every finger is a touch of its own, numbered from 1 while it is down (the mouse is 0).
void DesktopBackend::Impl::HandleFinger(platform::Engine& engine, const SDL_Event& e) {
    using Kind = platform::PointerInput::Kind;
    const SDL_Point size = OutputSize();
    // SDL gives finger positions as fractions of the window, so 0.5 across a 1280-pixel output is
    // pixel 640, with no detour through window units.
    const SDL_FPoint at{e.tfinger.x * size.x, e.tfinger.y * size.y};
    switch (e.type) {
        case SDL_FINGERDOWN:
            Send(engine, Kind::Press, at, fingers.Down(e.tfinger.fingerId));
            break;
        case SDL_FINGERMOTION:
            // Motion of a finger that has no number is dropped, and so is its release below.
            if (const int touch = fingers.Of(e.tfinger.fingerId); touch > 0)
                Send(engine, Kind::Move, at, touch);
            break;
        case SDL_FINGERUP:
            if (const int touch = fingers.Up(e.tfinger.fingerId); touch > 0)
                Send(engine, Kind::Release, at, touch);
            break;
    }
}

std::unique_ptr<DesktopBackend> DesktopBackend::Open(const std::string& assetFolder) {
    // This owns everything made from here on, so each early return destroys just what exists so
    // far.
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        platform::Log(std::string("no video: ") + SDL_GetError());
        return nullptr;
    }
    impl->videoStarted = true;
    impl->window =
        SDL_CreateWindow("Tiny Till", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                         kStartHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        platform::Log(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer)
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        platform::Log(std::string("no renderer: ") + SDL_GetError());
        return nullptr;
    }
    impl->drawing = std::make_unique<SdlRenderer>(impl->renderer, assetFolder);
    impl->drawing->SpreadPictureMaking(kPictureMakingMsPerFrame);
    return std::unique_ptr<DesktopBackend>(new DesktopBackend(std::move(impl)));
}

DesktopBackend::DesktopBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr cannot delete an incomplete type.
DesktopBackend::~DesktopBackend() = default;

bool DesktopBackend::HandleEvents(platform::Engine& engine) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
                impl_->HandleMouse(engine, e);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                impl_->HandleFinger(engine, e);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    impl_->mustShow = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The kept frame's pixels are gone.
                impl_->drawing->ForgetDrawnFrame();
                impl_->mustShow = true;
                break;
        }
    }
    // Measured after the queue is empty, so a resize among the events already counts.
    const PixelRect view = impl_->View();
    engine.SetScreenSize(view.width, view.height);
    return open;
}

float DesktopBackend::NextFrameTime() {
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
    return impl_->clock.Next(now);
}

bool DesktopBackend::Present(const platform::DrawList& list) {
    SDL_Texture* frame = impl_->KeptFrame();
    if (!frame) {
        impl_->Draw(list);
        SDL_RenderPresent(impl_->renderer);
        return true;
    }
    SDL_SetRenderTarget(impl_->renderer, frame);
    // The texture is the target here, so View measures the texture, which KeptFrame has just
    // matched to the window.
    const PaintedArea painted = impl_->drawing->DrawChanges(list, impl_->View());
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    if (painted.pixels == 0 && !impl_->mustShow) {
        impl_->WaitForFrameTime();
        return false;
    }
    impl_->mustShow = false;
    // The whole texture is copied even when little was painted, because the back buffer's contents
    // are undefined after a present.
    SDL_RenderCopy(impl_->renderer, frame, nullptr, nullptr);
    SDL_RenderPresent(impl_->renderer);
    // Counted from after the present, so an unchanged frame that follows waits out the rest of
    // this one's sixtieth of a second.
    impl_->nextFrameDue =
        static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency() +
        kFrameTime;
    return true;
}

bool DesktopBackend::SaveScreenshot(const platform::DrawList& list, const std::string& path) {
    // This paints the window's back buffer and not the kept texture, so the next DrawChanges can
    // still compare with what that texture holds. The pixels are read before any present, which
    // would leave them undefined.
    impl_->Draw(list);
    const SDL_Point size = impl_->OutputSize();
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    // The chain stops at the first failure, so a null shot is not dereferenced.
    bool saved = shot &&
                 SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                      shot->pixels, shot->pitch) == 0 &&
                 IMG_SavePNG(shot, path.c_str()) == 0;
    if (!saved) platform::Log("cannot write screenshot " + path + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return saved;
}

}  // namespace backends
