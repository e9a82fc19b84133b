#pragma once

#include "platform/script.hpp"

// Keeps the walking shopper between the two ends of the shop, so that a child who holds an
// arrow too long never loses the shopper and the cart off the side of the view. Placed after
// the walk script on the same object, it runs after each step of the walk.
class AisleLimits : public platform::Cloneable<AisleLimits, platform::Script> {
public:
    float Left = 0;
    float Right = 0;

    void Update() override;

    const char* TypeName() const override { return "AisleLimits"; }
};
