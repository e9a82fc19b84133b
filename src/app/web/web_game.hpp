#pragma once

#include <string>

#include "app/backends/frame_clock.hpp"
#include "app/backends/letterbox.hpp"
#include "app/web/browser_storage.hpp"
#include "app/web/canvas_painter.hpp"
#include "platform/draw_list.hpp"
#include "platform/engine.hpp"

namespace web {

// The game as the page runs it: one engine with every scene, sound through Web Audio, the
// save file in the browser's storage, a frame for each of the browser's display frames. The
// page's address may name the first scene (?scene=Menu), the random seed (?seed=7), switch
// the ads off (?ads=off) and let the bot play (?autoplay=1).
class WebGame {
public:
    WebGame();

    // Loads the first scene; call once the save folder has been read in.
    void Start();
    // One frame: the time since the last, the game, the drawing, the storage.
    void Frame();
    // A pointer event from the page: kind 0 press, 1 move, 2 release, at a canvas pixel, by
    // one touch (0 the mouse, 1, 2, ... the fingers).
    void Pointer(int kind, float x, float y, int touch);
    // What the screen shows, as JSON, for checks from the page.
    std::string ShownObjects() const;

private:
    void SeedRandom();
    void MeasureCanvas();
    void KeepPageLanguage();
    void KeepChosenVoiceWhenSettled();

    platform::Engine engine_;
    CanvasPainter painter_;
    platform::DrawList drawList_;  // built again every frame in the same room
    BrowserStorage storage_;
    backends::PixelRect view_ = backends::Letterbox(1280, 720);
    int canvasWidth_ = 1280, canvasHeight_ = 720;
    backends::FrameClock clock_;
    std::string pageLanguage_ = "en";   // the page's <html lang> as it was served
    std::string startLanguage_ = "en";  // the language the page started in
    std::string chosenVoice_;           // a language chosen since, whose voice is not asked for yet
    double chosenAt_ = 0;               // when (milliseconds of the page's clock)
};

}  // namespace web
