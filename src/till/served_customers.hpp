#pragma once

#include <string>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// The panel that slides in while a customer is served shows how far the level has come: one
// dot for each customer of the level, ticked green for each one served so far.
class ServedCustomers : public platform::Cloneable<ServedCustomers, platform::Script> {
public:
    // As many dots as a level can have customers, children of the panel; the unused ones hide.
    std::vector<platform::ObjectRef> dots;
    std::string servedPicture = "counter/dot_served";
    std::string waitingPicture = "counter/dot_waiting";
    // Where the first dot stands on the panel, and how much room the row has (local units).
    float firstX = -0.45f;
    float rowWidth = 1.45f;
    float widestStep = 0.4f;

    void Update() override;
    const char* TypeName() const override { return "ServedCustomers"; }
};
