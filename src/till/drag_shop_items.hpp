#pragma once

#include "till/drag_behaviour.hpp"

// A shop item dragged by touch. Unlike the other drag scripts it remembers its world position,
// so it comes back to the same place on screen whatever its parent.
class DragShopItems : public platform::Cloneable<DragShopItems, DragBehaviour> {
public:
    const char* TypeName() const override { return "DragShopItems"; }

protected:
    platform::Vec3 StartingHome() const override { return gameObject().position(); }
    // Shelf goods are the shopper's, not the till's.
    bool CountsStraySlips() const override { return false; }
};
