#pragma once

#include "platform/ref.hpp"
#include "platform/script.hpp"

// The main menu's Play button (to the level selection) and its rate button (the store page).
class MainMenu : public platform::Cloneable<MainMenu, platform::Script> {
public:
    // Decoration of the menu; nothing reads them.
    platform::ObjectRef Product1;
    platform::ObjectRef Product2;
    platform::ObjectRef AdsShow;

    void Start() override;
    void Play();
    void rateus();

    const char* TypeName() const override { return "MainMenu"; }

protected:
    void Messages(platform::MessageTable& t) override;
};
