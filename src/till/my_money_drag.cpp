/*
 * Extends the base drag with speech on press, where a changeDue of 0 is spoken too.
 */
#include "till/my_money_drag.hpp"

#include "voice/speaker.hpp"

void MyMoneyDrag::OnPointerDown() {
    DragBehaviour::OnPointerDown();
    if (changeDue >= 0) voice::SayBack(changeDue);
}

void MyMoneyDrag::Turn() {
    const std::string& tag = gameObject().tag;
    if (tag != "50" && tag != "100") gameObject().SetRotation(kTurnDegrees);
}
