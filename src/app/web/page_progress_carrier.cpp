/*
 * Moves the progress file between the game and the page through small JavaScript calls. Give hands
 * a file out at once, while picking is split in two: Ask opens the picker and returns, and
 * TakeArrived is called later to see whether a file has come.
 */
#include "app/web/page_progress_carrier.hpp"

#include <emscripten.h>

#include <cstdlib>

// The page's side: TinyTillPage.progressFile in page/tinytill_page.js.
EM_JS(int, page_download_progress, (const char* name, const char* text), {
    return TinyTillPage.progressFile.download(UTF8ToString(name), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(void, page_pick_progress, (), { TinyTillPage.progressFile.pick(); });
// allocateUTF8 allocates on the module's heap, so the caller owns the string and must free it. An
// empty name counts as none and gives null.
EM_JS(char*, page_take_picked_name, (), {
    const name = TinyTillPage.progressFile.pickedName();
    return name ? allocateUTF8(name) : 0;
});
EM_JS(char*, page_take_picked_text, (),
      { return allocateUTF8(TinyTillPage.progressFile.takePicked()); });
EM_JS(int, page_storage_persisted, (), { return TinyTillPage.progressFile.persisted(); });

namespace web {

parents::GivenFile PageProgressCarrier::Give(const std::string& name, const std::string& text) {
    if (!page_download_progress(name.c_str(), text.c_str())) return {};
    return {true, true, {}};
}

void PageProgressCarrier::Ask() {
    page_pick_progress();
}

std::optional<parents::ArrivedFile> PageProgressCarrier::TakeArrived() {
    char* name = page_take_picked_name();
    // The name is the test for an arrival, so the text is taken only once there is one.
    if (!name) return std::nullopt;
    parents::ArrivedFile file;
    file.found = true;
    file.name = name;
    std::free(name);
    char* text = page_take_picked_text();
    file.text = text;
    std::free(text);
    return file;
}

// The page's answer: 1 kept, 0 not, -1 not known (yet, or the browser does not say).
std::optional<bool> PageProgressCarrier::StorageKept() const {
    const int kept = page_storage_persisted();
    if (kept < 0) return std::nullopt;
    return kept == 1;
}

}  // namespace web
