#include "app/backends/desktop_backend.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/backends/png_file.hpp"
#include "platform/engine.hpp"
#include "support/temp_folder.hpp"

using backends::DesktopBackend;

namespace {

// SDL's offscreen video driver gives a real window and renderer without a display.
class DesktopBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Open, because SDL reads the variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        backend = DesktopBackend::Open(folder.path());
        if (!backend) GTEST_SKIP() << "no offscreen video driver";
    }
    // Declared before the backend, so the folder is destroyed after it.
    TempFolder folder;
    std::unique_ptr<DesktopBackend> backend;
};

TEST_F(DesktopBackendTest, TellsTheEngineTheSizeOfTheGameView) {
    platform::Engine engine;
    // A size the window does not have, so the expected one can only come from HandleEvents.
    engine.SetScreenSize(1, 1);
    EXPECT_TRUE(backend->HandleEvents(engine));
    EXPECT_EQ(engine.screenWidth(), 1280);
    EXPECT_EQ(engine.screenHeight(), 720);
}

TEST_F(DesktopBackendTest, TheScreenshotIsReadBackFromTheWindow) {
    platform::DrawList list;
    list.view.background = {10, 200, 30, 255};
    backend->Present(list);
    ASSERT_TRUE(backend->SaveScreenshot(list, folder / "window.png"));
    const auto shot = backends::LoadPng(folder / "window.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 1280);
    EXPECT_EQ(shot->height, 720);
    // The background colour packed as red, green, blue, alpha: 10 is 0A, 200 is C8, 30 is 1E and
    // 255 is FF.
    EXPECT_EQ(shot->At(640, 360), 0x0AC81EFFu);
}

// A frame like the last is neither drawn nor presented; one that changed is, and the window then
// shows the new picture.
TEST_F(DesktopBackendTest, AFrameLikeTheLastIsNotPresented) {
    platform::DrawList list;
    list.view.background = {10, 200, 30, 255};
    EXPECT_TRUE(backend->Present(list));
    EXPECT_FALSE(backend->Present(list));
    EXPECT_FALSE(backend->Present(list));
    list.view.background = {200, 10, 30, 255};
    EXPECT_TRUE(backend->Present(list));
    EXPECT_FALSE(backend->Present(list));
    ASSERT_TRUE(backend->SaveScreenshot(list, folder / "window.png"));
    const auto shot = backends::LoadPng(folder / "window.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->At(640, 360), 0xC80A1EFFu);
}

// A stall (a slow disk, a debugger) must not make the game jump ahead.
TEST_F(DesktopBackendTest, AFrameCountsAtMostATwentiethOfASecond) {
    // The first call has no earlier frame to measure from and gives a sixtieth of a second.
    EXPECT_FLOAT_EQ(backend->NextFrameTime(), 1 / 60.f);
    // Sleeps at least 80 ms, well over the 50 ms limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_FLOAT_EQ(backend->NextFrameTime(), DesktopBackend::kLongestFrame);
    const float quick = backend->NextFrameTime();
    EXPECT_GE(quick, 0);
    EXPECT_LT(quick, DesktopBackend::kLongestFrame);
}

}  // namespace
