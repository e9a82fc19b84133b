#pragma once

#include "till/drag_behaviour.hpp"

// A bank note dragged by touch; it goes back to its place when no target takes it.
class NotesDrag : public platform::Cloneable<NotesDrag, DragBehaviour> {
public:
    const char* TypeName() const override { return "NotesDrag"; }
    const char* StraySlipName() const override { return "drop_notes"; }
};
