#pragma once

#include <cstdint>
#include <functional>

namespace web {

// The save file lives in the browser's IndexedDB, as the same bytes a desktop run writes. The
// folder kSaveFolder of the page's in-memory file system mirrors it: filled from IndexedDB
// before the game starts, written back after every change the game makes to its files.
class BrowserStorage {
public:
    static constexpr const char* kSaveFolder = "/persistent/TinyTill";

    // Mounts the folder and fills it from IndexedDB, then calls ready (also when the browser
    // keeps nothing, as in a private window: the game then plays without keeping progress).
    static void Open(std::function<void()> ready);

    // Writes the folder back when the game's files changed since the last call.
    void KeepChanges();

private:
    std::uint64_t keptChanges_ = 0;
};

}  // namespace web
