/*
 * Keeps two text lines in step with the current language's voice answer, writing them only on a
 * change.
 */
#include "parents/voice_kept_note.hpp"

#include "core/object_switches.hpp"
#include "language/current_language.hpp"
#include "parents/offline_voice.hpp"

void VoiceKeptNote::Update() {
    const std::string& code = language::CurrentCode();
    const std::optional<bool> kept = parents::VoiceKept(code);
    if (shownOnce_ && code == shownFor_ && kept == kept_) return;
    shownOnce_ = true;
    shownFor_ = code;
    kept_ = kept;
    // An answer still unknown (empty) is not equal to false, so both lines stay blank.
    const bool missing = kept == false;
    switches::ShowText(first, missing ? language::Text("corner_voice_not_kept") : "");
    switches::ShowText(second, missing ? language::Text("corner_voice_connect") : "");
}
