#include "parents/parents_door.hpp"

#include "platform/engine.hpp"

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
