#pragma once

#include <functional>

#include "platform/script.hpp"

// The screen of a second window on a data folder another window of the game holds: a picture
// of the two windows for the child, a line for the grown-ups, and a play button. Nothing is
// written to the folder from here on. While nothing has been played, the screen keeps trying
// the folder and goes on by itself once the other window has closed; after the play button,
// the game plays without saving until it ends.
class AlreadyOpen : public platform::Cloneable<AlreadyOpen, platform::Script> {
public:
    static constexpr double kTryEverySeconds = 1;

    // What to start once the folder is this window's, or the child chose to play anyway; set by
    // the program's start (reset with the game state).
    static std::function<void()> GoOn;

    void Update() override;
    // Plays without saving.
    void PlayAnyway();

    const char* TypeName() const override { return "AlreadyOpen"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void GoOnNow();

    double sinceTry_ = 0;
};
