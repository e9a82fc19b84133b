#pragma once

#include "platform/script.hpp"

// Sends its word to the place of the word button pressed last, with a springy flight.
class MoveNextWordToPlace : public platform::Cloneable<MoveNextWordToPlace, platform::Script> {
public:
    void Start() override;
    const char* TypeName() const override { return "MoveNextWordToPlace"; }
};
