#include "voice/idle_prompt.hpp"

#include "platform/engine.hpp"
#include "voice/speaker.hpp"
#include "voice/voice_clips.hpp"

void IdlePrompt::Start() {
    // Presses made before this script started do not count as a new touch.
    seenPresses_ = engine().pointer().presses();
    quietSince_ = engine().time().scaledTime;
}

void IdlePrompt::Update() {
    const platform::PointerInput& pointer = engine().pointer();
    // A finger still down (a drag) is play too.
    if (pointer.presses() != seenPresses_ || pointer.held()) return TouchCame();
    // Only time in which the child can do the step counts: the clock starts again when a step
    // comes (after a walk-in or the belt, when nothing could be done) and runs while it shows.
    const std::string step = CurrentStep();
    if (step != step_) {
        step_ = step;
        quietSince_ = engine().time().scaledTime;
        promptedThisSpell_ = false;
    }
    if (step.empty()) return;
    if (promptedThisSpell_ || engine().time().scaledTime - quietSince_ < idleSeconds) return;
    if (voice::TheSpeaker().Prompt(engine().services().audio(), voice::PromptClip(step)))
        promptedThisSpell_ = true;
}

void IdlePrompt::TouchCame() {
    seenPresses_ = engine().pointer().presses();
    quietSince_ = engine().time().scaledTime;
    promptedThisSpell_ = false;
    voice::TheSpeaker().StopPrompt(engine().services().audio());
}

std::string IdlePrompt::CurrentStep() const {
    for (const Step& step : steps)
        if (step.hint && step.hint->activeInHierarchy())
            return !step.canBeDone || step.canBeDone() ? step.prompt : std::string();
    return {};
}
