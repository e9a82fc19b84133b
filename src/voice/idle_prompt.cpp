/*
 * Each frame either a touch starts a new quiet spell or the length of the present one is checked.
 * The speaker decides whether a prompt may start.
 */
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
    if (promptedThisSpell_ || engine().time().scaledTime - quietSince_ < idleSeconds) return;
    const std::string step = CurrentStep();
    if (step.empty()) return;
    // The spell counts as prompted only if the clip really started; otherwise the next frame tries
    // again.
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
    // The order of steps decides when several hints show, and a hint under a hidden parent is
    // passed over.
    for (const auto& [hint, step] : steps)
        if (hint && hint->activeInHierarchy()) return step;
    return {};
}
