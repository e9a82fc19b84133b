#pragma once

#include "till/drag_behaviour.hpp"

// A good on the counter dragged into the bag. It starts switched off: the plus key switches it on
// once the price is keyed, and the bag switches it off when the good touches it.
class ProductsDrag : public platform::Cloneable<ProductsDrag, DragBehaviour> {
public:
    const char* TypeName() const override { return "ProductsDrag"; }
    const char* StraySlipName() const override { return "drop_goods"; }
};
