#pragma once

#include "platform/script.hpp"

// On the till's plus key. Out of turn (no price keyed, or between goods) the key takes no
// presses, so the pointer layer only shakes it; this script counts that touch as a slip of the
// level, as a touch on the dot is, so both keys weigh alike in the level's stars.
class OutOfTurnPlus : public platform::Cloneable<OutOfTurnPlus, platform::Script> {
public:
    void OnPointerDown() override;

    const char* TypeName() const override { return "OutOfTurnPlus"; }
};
