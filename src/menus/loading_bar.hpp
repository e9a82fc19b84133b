#pragma once

#include "platform/script.hpp"

// Sits on the loading screen; once shown it only notes in the log where an interstitial
// would go. Its panel's animation hides the loading screen through EndAnim.
class LoadingBar : public platform::Cloneable<LoadingBar, platform::Script> {
public:
    static constexpr double kLogAfterSeconds = 0.45;

    int Index = 0;

    void Start() override;
    // Hides the object two levels up, the loading screen this script sits in.
    void EndAnim();

    const char* TypeName() const override { return "LoadingBar"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void ShowInterstitial();
};
