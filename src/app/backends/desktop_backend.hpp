#pragma once

#include <memory>
#include <string>

#include "app/backends/frame_clock.hpp"
#include "platform/draw_list.hpp"

namespace platform {
class Engine;
}

namespace backends {

// The game in a desktop window.
// - window: resizable, 1280x720 at the start; the 16:9 view is letterboxed into it
// - drawing: accelerated renderer with vsync, software renderer when there is none; the
//   last frame is kept in a texture, and a frame draws only where its picture changed
// - pointer: the left mouse button (touch 0) and every finger on a touch screen (touches 1, 2,
//   ...), as presses, moves and releases at scene positions through the main camera
// - time: measured per frame, at most 1/20 s so a stall never makes the game jump
class DesktopBackend {
public:
    static constexpr float kLongestFrame = FrameClock::kLongestFrame;

    // nullptr when no window could be opened (logged).
    static std::unique_ptr<DesktopBackend> Open(const std::string& assetFolder);
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Hands the window's pointer events to the engine and tells it the size of the game view;
    // false once the window is closed.
    bool HandleEvents(platform::Engine& engine);
    // Seconds since the previous call (1/60 the first time), at most kLongestFrame.
    float NextFrameTime();
    // Draws what changed since the last frame into the kept picture and shows it; a frame the
    // same as the last draws and shows nothing, and waits for its turn (false).
    bool Present(const platform::DrawList& list);
    // Draws the list, reads the window's pixels back and writes them as PNG; false (logged)
    // when it could not.
    bool SaveScreenshot(const platform::DrawList& list, const std::string& path);

private:
    struct Impl;
    explicit DesktopBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
