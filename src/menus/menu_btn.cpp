/*
 * Handles the menu's button messages: two act on the music object, three serve the exit dialog,
 * and one slides a panel between two places, with count holding which comes next. Start also
 * resets the time scale and queues the banner request by message name.
 */
#include "menus/menu_btn.hpp"

#include "core/object_switches.hpp"
#include "platform/audio_source.hpp"
#include "platform/engine.hpp"
#include "platform/services.hpp"
#include "voice/speaker.hpp"

void MenuBtn::Start() {
    engine().SetTimeScale(1);
    engine().services().ads().Initialize();
    Invoke("ShowBanner", 1.0);
}

void MenuBtn::ShowBanner() {
    platform::AdService& ads = engine().services().ads();
    // Hidden first, so the request below replaces a banner that is still up.
    ads.HideBanner();
    ads.ShowBanner(platform::BannerPosition::Top, platform::BannerSize::Smart);
}

void MenuBtn::SoundOn() {
    // Looked up on each tap; without the object or its audio source the tap does nothing.
    if (platform::GameObject* music = Find("SoundBG"))
        if (auto* source = music->Get<platform::AudioSource>()) source->Play();
}

void MenuBtn::SoundOff() {
    if (platform::GameObject* music = Find("SoundBG"))
        if (auto* source = music->Get<platform::AudioSource>()) source->Stop();
}

void MenuBtn::Exit() {
    ShowExitDialog(true);
    voice::SayLine("leave_the_shop");
}

void MenuBtn::Tick() {
    engine().services().Quit();
}

void MenuBtn::Cross() {
    ShowExitDialog(false);
}

void MenuBtn::ShowExitDialog(bool open) {
    // With open true only the dialog shows and the six other objects hide; false reverses all
    // seven.
    switches::SetShown(PlayBtn, !open);
    switches::SetShown(RateUsBtn, !open);
    switches::SetShown(exitdialog, open);
    switches::SetShown(menu, !open);
    switches::SetShown(soundon, !open);
    switches::SetShown(soundoff, !open);
    switches::SetShown(exit, !open);
}

void MenuBtn::MenuButton() {
    // count changes at the press, not at the end of the slide, so a quick second press already
    // sends the panel back.
    if (count == 0) {
        SlidePanelTo(-4);
        count = 1;
    } else if (count == 1) {
        SlidePanelTo(-6);
        count = 0;
    } else {
        ++count;
    }
}

void MenuBtn::SlidePanelTo(float x) {
    if (!menuPanel) return;
    // The current y is reused as the target, so a panel at y = 2 sliding out heads for (-4, 2).
    const float y = menuPanel->position().y;
    engine()
        .tweens()
        .MoveTo(*menuPanel, {x, y}, 1)
        .SetEase(platform::Ease::Spring)
        .SetLoop(platform::LoopType::None)
        .SetDelay(0.01);
}

void MenuBtn::Messages(platform::MessageTable& t) {
    t.On("ShowBanner", [this] { ShowBanner(); });
    t.On("SoundOn", [this] { SoundOn(); });
    t.On("SoundOff", [this] { SoundOff(); });
    t.On("Exit", [this] { Exit(); });
    t.On("Tick", [this] { Tick(); });
    t.On("Cross", [this] { Cross(); });
    t.On("MenuButton", [this] { MenuButton(); });
}
