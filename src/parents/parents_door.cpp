#include "parents/parents_door.hpp"

#include "parents/play_clock.hpp"
#include "parents/profiles.hpp"
#include "parents/sound_settings.hpp"
#include "platform/engine.hpp"

// The menu is the game's first screen: the play clock starts here, the grown-up's sound
// settings meet the music, and with more than one child the picker asks who plays.
void ParentsDoor::Start() {
    EnsurePlayClock(engine());
    parents::ApplySoundSettings(engine(), false);
    if (parents::ChildMustChoose()) engine().LoadScene("ProfilePicker");
}

void ParentsDoor::OpenParentsCorner() {
    engine().LoadScene("ParentsCorner");
}

void ParentsDoor::SwitchChild() {
    engine().LoadScene("ProfilePicker");
}

void ParentsDoor::Messages(platform::MessageTable& t) {
    t.On("OpenParentsCorner", [this] { OpenParentsCorner(); });
    t.On("SwitchChild", [this] { SwitchChild(); });
}
