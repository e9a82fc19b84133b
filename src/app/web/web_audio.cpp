/*
 * Hands sound requests straight on to the page. No state is kept on this side, so whether a voice
 * still plays is asked of the page each time.
 */
#include "app/web/web_audio.hpp"

#include <emscripten.h>

// Voices are numbered by 64-bit ids; as doubles they stay exact far beyond any real count.
EM_JS(void, page_play_sound, (double voice, const char* clip, int loop, float pitch, float volume),
      { TinyTillPage.sound.play(voice, UTF8ToString(clip), loop != 0, pitch, volume); });
EM_JS(void, page_stop_sound, (double voice), { TinyTillPage.sound.stop(voice); });
EM_JS(void, page_preload_sounds, (const char* clips),
      { TinyTillPage.sound.preload(UTF8ToString(clips).split('\n')); });
EM_JS(int, page_sound_playing, (double voice),
      { return TinyTillPage.sound.isPlaying(voice) ? 1 : 0; });

namespace web {

void WebAudio::Play(std::uint64_t voice, const std::string& clipPath, bool loop, float pitch,
                    float volume) {
    page_play_sound(static_cast<double>(voice), clipPath.c_str(), loop ? 1 : 0, pitch, volume);
}

void WebAudio::Stop(std::uint64_t voice) {
    page_stop_sound(static_cast<double>(voice));
}

// The paths cross over as one string, joined with newlines and split again by the page, so a path
// must not contain a newline. An empty list sends nothing, because splitting an empty string would
// give the page one empty name.
void WebAudio::Preload(const std::vector<std::string>& clipPaths) {
    std::string joined;
    for (const std::string& clip : clipPaths) joined += (joined.empty() ? "" : "\n") + clip;
    if (!joined.empty()) page_preload_sounds(joined.c_str());
}

bool WebAudio::IsPlaying(std::uint64_t voice) const {
    return page_sound_playing(static_cast<double>(voice)) != 0;
}

}  // namespace web
