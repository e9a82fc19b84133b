#pragma once

#include "platform/script.hpp"

// Sits on the loading screen and asks the ad service for an interstitial a moment after the
// screen is shown, while the bar still fills. Its panel's animation hides the loading screen
// through EndAnim.
class ShowInterAd : public platform::Cloneable<ShowInterAd, platform::Script> {
public:
    static constexpr double kAskAfterSeconds = 0.3;

    void Start() override;
    // Hides the object two levels up, the loading screen this script sits in.
    void EndAnim();

    const char* TypeName() const override { return "ShowInterAd"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void ShowInterstitial();
};
