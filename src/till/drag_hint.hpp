#pragma once

#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// Makes the counter's drag hints grow as the key hints do. While one of the drag hint hands
// shows (goods to the bag, notes to the money box, change and bill to the purse) and the child
// has slipped, everything that can be dragged now pulses, wider after each slip in a row, and
// after two slips the pointing hand comes to it. A drop that lands ends the row.
class DragHint : public platform::Cloneable<DragHint, platform::Script> {
public:
    std::vector<platform::ObjectRef> hands;  // the counter's drag hint hands

    void Update() override;

    const char* TypeName() const override { return "DragHint"; }

private:
    bool AHandShows() const;
    void PulseTheDrags();
    void StopPulsing();

    // What could be dragged while hinted, kept until it is taken or the row of slips ends.
    std::vector<platform::ObjectRef> tracked_;
};
