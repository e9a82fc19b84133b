/*
 * Asks for one interstitial a short delay after Start, and hides the loading screen when the
 * EndAnim message arrives.
 */
#include "menus/show_inter_ad.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

void ShowInterAd::Start() {
    Invoke("ShowInterstitial", kAskAfterSeconds);
}

void ShowInterAd::ShowInterstitial() {
    engine().services().ads().ShowInterstitial();
    platform::Log("InterstitialCalled");
}

void ShowInterAd::EndAnim() {
    platform::GameObject* parent = gameObject().parent();
    // With fewer than two levels above this object, nothing is hidden.
    if (platform::GameObject* panel = parent ? parent->parent() : nullptr) panel->SetActive(false);
}

void ShowInterAd::Messages(platform::MessageTable& t) {
    t.On("ShowInterstitial", [this] { ShowInterstitial(); });
    t.On("EndAnim", [this] { EndAnim(); });
}
