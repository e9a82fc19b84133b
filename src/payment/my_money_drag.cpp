/*
 * Sets the rotation to kTurnDegrees unless the tag is "50" or "100".
 */
#include "payment/my_money_drag.hpp"

void MyMoneyDrag::Turn() {
    const std::string& tag = gameObject().tag;
    if (tag != "50" && tag != "100") gameObject().SetRotation(kTurnDegrees);
}
