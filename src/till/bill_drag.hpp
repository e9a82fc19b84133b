#pragma once

#include "till/drag_behaviour.hpp"

// The customer's bill, dragged into the purse once the purse has printed it.
class BillDrag : public platform::Cloneable<BillDrag, DragBehaviour> {
public:
    const char* TypeName() const override { return "BillDrag"; }
    const char* StraySlipName() const override { return "drop_bill"; }
};
