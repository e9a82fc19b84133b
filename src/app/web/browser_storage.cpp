#include "app/web/browser_storage.hpp"

#include <emscripten.h>

#include <utility>

#include "platform/files.hpp"

namespace {
std::function<void()> whenReady;
}

extern "C" EMSCRIPTEN_KEEPALIVE void tinytill_storage_ready() {
    if (whenReady) std::exchange(whenReady, nullptr)();
}

// Writing back is asynchronous; a change made while one is under way is written after it.
// Leaving the page writes back too.
EM_JS(void, page_mount_storage, (const char* folder), {
    const path = UTF8ToString(folder);
    const parent = path.substring(0, path.lastIndexOf('/'));
    FS.mkdirTree(parent);
    FS.mount(IDBFS, {}, parent);
    const storage = {busy : false, again : false};
    storage.write = () = > {
        if (storage.busy) {
            storage.again = true;
            return;
        }
        storage.busy = true;
        FS.syncfs(
            false, (error) = > {
                storage.busy = false;
                if (error) console.warn('progress not kept in the browser', error);
                if (storage.again) {
                    storage.again = false;
                    storage.write();
                }
            });
    };
    Module.tinyTillStorage = storage;
    addEventListener('pagehide', () = > storage.write());
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    FS.syncfs(
        true, (error) = > {
            if (error) console.warn('no progress read from the browser', error);
            Module._tinytill_storage_ready();
        });
});

EM_JS(void, page_write_storage, (), { Module.tinyTillStorage.write(); });

namespace web {

void BrowserStorage::Open(std::function<void()> ready) {
    whenReady = std::move(ready);
    page_mount_storage(kSaveFolder);
}

void BrowserStorage::KeepChanges() {
    const std::uint64_t changes = platform::FileChangeCount();
    if (changes == keptChanges_) return;
    keptChanges_ = changes;
    page_write_storage();
}

}  // namespace web
