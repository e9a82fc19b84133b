#pragma once

#include "platform/script.hpp"

// Sits on the loading screen and asks the ad service for an interstitial a second after the
// screen is shown. Its panel's animation hides the loading screen through EndAnim.
class ShowInterAd : public platform::Cloneable<ShowInterAd, platform::Script> {
public:
    void Start() override;
    // Hides the object two levels up, the loading screen this script sits in.
    void EndAnim();

    const char* TypeName() const override { return "ShowInterAd"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void ShowInterstitial();
};
