#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// Says what to do next when the child has not touched the screen for a while: the prompt of
// the first step whose hint is showing (the hand at the price, the bag, the customer...). One
// prompt per quiet spell, never over another clip (it waits for silence), and the next touch
// stops it and starts a new spell. Game time counts, so a paused game stays quiet.
class IdlePrompt : public platform::Cloneable<IdlePrompt, platform::Script> {
public:
    static constexpr double kIdleSeconds = 6;

    // The steps in the order they are looked at: a hint object and the prompt it stands for
    // (a key of the language tables' prompts).
    std::vector<std::pair<platform::ObjectRef, std::string>> steps;
    double idleSeconds = kIdleSeconds;

    void Start() override;
    void Update() override;

    // The prompt of the step that shows now; empty when none does.
    std::string CurrentStep() const;

    const char* TypeName() const override { return "IdlePrompt"; }

private:
    void TouchCame();
    long seenPresses_ = 0;
    double quietSince_ = 0;
    bool promptedThisSpell_ = false;
};
