/*
 * Lays out one button per child on the picker screen and turns a tap into a change of profile.
 * Start fills the slots from the settings; the messages then lead to Choose, which switches the
 * profile before the menu scene is loaded.
 */
#include "parents/profile_picker.hpp"

#include <algorithm>
#include <string>

#include "core/object_switches.hpp"
#include "parents/profiles.hpp"
#include "platform/engine.hpp"
#include "voice/speaker.hpp"

void ProfilePicker::Start() {
    voice::SayLine("who_is_playing");
    const auto& profiles = parents::CurrentSettings().profiles;
    const float count = static_cast<float>(std::min(profiles.size(), buttons.size()));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        switches::SetShown(buttons[i], i < profiles.size());
        if (i >= profiles.size() || !buttons[i]) continue;
        // The children there are stand in a row in the middle.
        const platform::Vec3 at = buttons[i]->position();
        // Centres the row on x = 0: with two children and a spacing of 4 they stand at -2 and 2,
        // with four at -6, -2, 2 and 6.
        buttons[i]->SetPosition({(static_cast<float>(i) - (count - 1) / 2) * kSpacing, at.y, at.z});
        if (i < pictures.size() && pictures[i])
            pictures[i]->picture = parents::ProfileArt(profiles[i]);
        if (i < names.size()) switches::ShowText(names[i], parents::ProfileName(profiles[i]));
    }
    switches::SetShown(back, !parents::ChildMustChoose());
}

void ProfilePicker::Choose(int index) {
    parents::UseProfile(index);
    engine().LoadScene("Menu");
}

void ProfilePicker::Messages(platform::MessageTable& t) {
    for (int i = 0; i < parents::kMaxProfiles; ++i)
        t.On("Choose" + std::to_string(i), [this, i] { Choose(i); });
    t.On("BackToMenu", [this] { engine().LoadScene("Menu"); });
}
