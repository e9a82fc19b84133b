#pragma once

#include <optional>
#include <string>

#include "platform/ref.hpp"
#include "platform/script.hpp"
#include "platform/text_label.hpp"

// Two short lines under the parents' corner's language row, shown while the voice of the
// language in use is not on this device for playing offline (a browser that has not fetched it
// yet): the grown-up then knows to go online once. Looked at every frame, as the browser fetches
// the clips in the background and the answer changes by itself.
class VoiceKeptNote : public platform::Cloneable<VoiceKeptNote, platform::Script> {
public:
    platform::Ref<platform::TextLabel> first;
    platform::Ref<platform::TextLabel> second;

    void Update() override;
    const char* TypeName() const override { return "VoiceKeptNote"; }

private:
    std::string shownFor_;      // the language the lines were last set for
    std::optional<bool> kept_;  // and its answer then
    bool shownOnce_ = false;
};
