/*
 * Makes the note's script object and two empty, left-aligned labels on the plate, then gives the
 * script a reference to each label, which it needs to put any text there.
 */
#include "scenes/voice_kept_note_builder.hpp"

#include "parents/voice_kept_note.hpp"
#include "scenes/scene_pieces.hpp"

namespace {
const platform::Color kBrown{92, 52, 24, 255};
}

void BuildVoiceKeptNote(platform::Scene& s, platform::GameObject& plate) {
    platform::GameObject& note = s.Create("VoiceKeptNote");
    auto& script = note.Add<VoiceKeptNote>();
    // Under the language's name, right of its button and above the play time's title's end.
    const auto line = [&](const char* name, float y) {
        platform::GameObject& label =
            pieces::Text(s, &plate, name, "", {4.55f, y}, 0.16f, 12, kBrown);
        label.Get<platform::TextLabel>()->align = platform::TextAlign::Left;
        return pieces::FitIn(label, 3.75f).GetRef<platform::TextLabel>();
    };
    script.first = line("VoiceKeptNote1", -0.4f);
    // 0.18 below the first line, just more than the letter height of 0.16, so the lines do not
    // touch.
    script.second = line("VoiceKeptNote2", -0.58f);
}
