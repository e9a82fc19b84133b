#pragma once

#include "platform/script.hpp"

// The calm "time for a break" screen after the daily play time: the music rests, and only a
// grown-up who passes the gate lets the child play on.
class BreakScreen : public platform::Cloneable<BreakScreen, platform::Script> {
public:
    void Start() override;
    void LetPlayOn();

    const char* TypeName() const override { return "BreakScreen"; }

protected:
    void Messages(platform::MessageTable& t) override;
};
