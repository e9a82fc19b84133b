// Tiny Till in a browser page: the page's canvas shows the game, its pointer events (touch and
// mouse alike) play it, Web Audio sounds it and IndexedDB keeps the save file.

#include <emscripten.h>

#include <string>

#include "app/web/browser_storage.hpp"
#include "app/web/web_game.hpp"
#include "platform/data_folder.hpp"

namespace {
web::WebGame* game = nullptr;

void RunFrame() {
    game->Frame();
}
}  // namespace

// The page's pointer listener: kind is 0 press, 1 move, 2 release; x and y in canvas pixels;
// touch tells the fingers apart (0 is the mouse).
extern "C" EMSCRIPTEN_KEEPALIVE void tinytill_pointer(int kind, float x, float y, int touch) {
    if (game) game->Pointer(kind, x, y, touch);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tinytill_shown_objects() {
    static std::string text;
    text = game ? game->ShownObjects() : "{}";
    return text.c_str();
}

int main() {
    platform::SetPersistentDataPath(web::BrowserStorage::kSaveFolder);
    // The game lives as long as the page; the browser calls it once per display frame.
    game = new web::WebGame();
    web::BrowserStorage::Open([] {
        game->Start();
        emscripten_set_main_loop(RunFrame, 0, false);
    });
    return 0;
}
