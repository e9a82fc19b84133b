/*
 * Keeps the speaker, the saved setting and the two buttons in step: both presses go through
 * Switch, which changes all three.
 */
#include "voice/voice_switch.hpp"

#include "core/object_switches.hpp"
#include "core/settings.hpp"
#include "platform/engine.hpp"
#include "voice/speaker.hpp"

void VoiceSwitch::Start() {
    ShowState();
}

void VoiceSwitch::VoiceOnPress() {
    // The button showing tells the present state, so a press asks for the opposite.
    Switch(false);
}

void VoiceSwitch::VoiceOffPress() {
    Switch(true);
}

void VoiceSwitch::Switch(bool on) {
    voice::TheSpeaker().SetOn(engine().services().audio(), on);
    parents::CurrentSettings().voice.on = on;
    parents::SaveCurrentSettings();
    ShowState();
}

void VoiceSwitch::ShowState() {
    const bool on = voice::TheSpeaker().on();
    switches::SetShown(voiceOn, on);
    switches::SetShown(voiceOff, !on);
}

void VoiceSwitch::Messages(platform::MessageTable& table) {
    table.On("VoiceOnPress", [this] { VoiceOnPress(); });
    table.On("VoiceOffPress", [this] { VoiceOffPress(); });
}
