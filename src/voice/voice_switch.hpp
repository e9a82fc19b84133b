#pragma once

#include "platform/ref.hpp"
#include "platform/script.hpp"

// The voice's on and off buttons, beside the sound switch: the one showing says what a tap
// does next. The choice is kept in the settings file, so the voice stays as a grown-up left it.
class VoiceSwitch : public platform::Cloneable<VoiceSwitch, platform::Script> {
public:
    platform::ObjectRef voiceOn;   // shown while the voice speaks; a tap switches it off
    platform::ObjectRef voiceOff;  // shown while it is silent; a tap switches it on

    void Start() override;
    void VoiceOnPress();
    void VoiceOffPress();

    const char* TypeName() const override { return "VoiceSwitch"; }

protected:
    void Messages(platform::MessageTable& table) override;

private:
    void Switch(bool on);
    void ShowState();
};
