#pragma once

#include "till/drag_behaviour.hpp"

// A change note handed back to the customer. The small notes lie across the counter: a note
// whose tag is neither "50" nor "100" is turned to -90 degrees when it is pressed and released.
// The voice says the change due ("three back") each time a note is picked up.
class MyMoneyDrag : public platform::Cloneable<MyMoneyDrag, DragBehaviour> {
public:
    static constexpr float kTurnDegrees = -90;

    int changeDue = -1;  // the whole change this note is part of; -1: say nothing

    void OnPointerDown() override;

    const char* TypeName() const override { return "MyMoneyDrag"; }
    const char* StraySlipName() const override { return "drop_money"; }

protected:
    void Turn() override;
};
