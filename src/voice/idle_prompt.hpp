#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// Says what to do next when the child has not touched the screen for a while: the prompt of
// the first step whose hint is showing (the hand at the price, the bag, the customer...). The
// quiet time counts from the later of the last touch and the moment the step came, so time in
// which nothing could be done never counts. One prompt per quiet spell, never over another clip
// (it waits for silence), and the next touch stops it and starts a new spell. Game time counts,
// so a paused game stays quiet.
class IdlePrompt : public platform::Cloneable<IdlePrompt, platform::Script> {
public:
    static constexpr double kIdleSeconds = 6;

    // A hint object and the prompt it stands for (a key of the language tables' prompts). A
    // hint may show before its step can be done (the price hint while the goods still ride the
    // belt): canBeDone says when it can, and until then the step does not count.
    struct Step {
        Step(platform::ObjectRef h, std::string p, std::function<bool()> ready = {})
            : hint(std::move(h)), prompt(std::move(p)), canBeDone(std::move(ready)) {}
        platform::ObjectRef hint;
        std::string prompt;
        std::function<bool()> canBeDone;  // none: whenever the hint shows
    };
    // The steps in the order they are looked at.
    std::vector<Step> steps;
    double idleSeconds = kIdleSeconds;

    void Start() override;
    void Update() override;

    // The prompt of the step that shows now and can be done; empty when none does.
    std::string CurrentStep() const;

    const char* TypeName() const override { return "IdlePrompt"; }

private:
    void TouchCame();
    long seenPresses_ = 0;
    double quietSince_ = 0;
    std::string step_;  // the step showing when last looked
    bool promptedThisSpell_ = false;
};
