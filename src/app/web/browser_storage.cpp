#include "app/web/browser_storage.hpp"

#include <emscripten.h>

#include <utility>

#include "platform/data_folder_lock.hpp"
#include "platform/files.hpp"

namespace {
std::function<void()> whenReady;
}

extern "C" EMSCRIPTEN_KEEPALIVE void tinytill_storage_ready() {
    if (whenReady) std::exchange(whenReady, nullptr)();
}

// Another tab of the game holds the save folder (the page's Web Lock): this one never writes it.
extern "C" EMSCRIPTEN_KEEPALIVE void tinytill_folder_taken() {
    platform::MarkDataFolderTaken(web::BrowserStorage::kSaveFolder);
}

// The page's side (TinyTillPage.openStorage in page/tinytill_page.js) gets the module's file
// system and its IndexedDB back end, which only code inside the module can reach.
EM_JS(void, page_open_storage, (const char* folder),
      { TinyTillPage.openStorage(FS, IDBFS, UTF8ToString(folder)); });

EM_JS(void, page_write_storage, (), { TinyTillPage.writeStorage(); });

namespace web {

void BrowserStorage::Open(std::function<void()> ready) {
    whenReady = std::move(ready);
    page_open_storage(kSaveFolder);
}

void BrowserStorage::KeepChanges() {
    const std::uint64_t changes = platform::FileChangeCount();
    if (changes == keptChanges_) return;
    keptChanges_ = changes;
    page_write_storage();
}

}  // namespace web
