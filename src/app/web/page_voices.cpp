/*
 * Passes the clip names of a language to the page, which does the keeping, and reads back whether
 * they are kept. Names cross as one string with a newline between them, which the page's side
 * splits again.
 */
#include "app/web/page_voices.hpp"

#include <emscripten.h>

#include <set>
#include <vector>

#include "voice/voice_clips.hpp"

// The page's side: TinyTillPage.voices in page/tinytill_page.js.
EM_JS(void, page_keep_voice, (const char* code, const char* pageCode, const char* clips), {
    TinyTillPage.voices.keep(UTF8ToString(code), UTF8ToString(pageCode),
                             UTF8ToString(clips).split('\n'));
});
// A null clips pointer becomes a JavaScript null, which sets a question by code alone apart from
// one that brings the list.
EM_JS(int, page_voice_kept, (const char* code, const char* clips), {
    return TinyTillPage.voices.kept(UTF8ToString(code),
                                    clips ? UTF8ToString(clips).split('\n') : null);
});

namespace web {
namespace {

// Two clips "a" and "b" give "a\nb", with no newline at the end, since splitting would turn that
// into an extra empty name.
std::string JoinedClips(const std::string& code) {
    std::string joined;
    for (const std::string& clip : voice::AllClips(code))
        joined += (joined.empty() ? "" : "\n") + clip;
    return joined;
}

}  // namespace

void KeepChosenVoice(const std::string& code, const std::string& pageCode) {
    const std::string clips = JoinedClips(code);
    if (!clips.empty()) page_keep_voice(code.c_str(), pageCode.c_str(), clips.c_str());
}

// The clips of a language go to the page once; after that it is asked by the code alone.
std::optional<bool> PageVoiceKept(const std::string& code) {
    static std::set<std::string> told;
    // insert reports true only the first time a code is seen, so later calls skip building the
    // list.
    const bool first = told.insert(code).second;
    const std::string clips = first ? JoinedClips(code) : std::string();
    const int kept = page_voice_kept(code.c_str(), first ? clips.c_str() : nullptr);
    if (kept < 0) return std::nullopt;
    return kept == 1;
}

}  // namespace web
