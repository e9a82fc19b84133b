#pragma once

#include "platform/ref.hpp"
#include "platform/script.hpp"

// The main menu's other buttons: music on and off, the exit dialog, and the menu button that
// slides its panel out and back. It also starts the ad service and asks for the banner.
class MenuBtn : public platform::Cloneable<MenuBtn, platform::Script> {
public:
    platform::ObjectRef soundon;
    platform::ObjectRef soundoff;
    platform::ObjectRef menu;
    platform::ObjectRef exit;
    platform::ObjectRef exitdialog;
    platform::ObjectRef menuPanel;
    platform::ObjectRef PlayBtn;
    platform::ObjectRef RateUsBtn;
    // The next menu button press: 0 slides the panel out to x = -4, 1 back to x = -6.
    int count = 0;

    void Start() override;
    void ShowBanner();
    void SoundOn();
    void SoundOff();
    void Exit();
    void Tick();
    void Cross();
    void MenuButton();

    const char* TypeName() const override { return "MenuBtn"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    // The exit dialog replaces the menu's buttons while it is open.
    void ShowExitDialog(bool open);
    void SlidePanelTo(float x);
};
