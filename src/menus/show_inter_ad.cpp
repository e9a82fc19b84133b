/*
 * Start schedules the interstitial request through its message name; EndAnim hides the loading
 * panel on its own, without checking whether the request was made.
 */
#include "menus/show_inter_ad.hpp"

#include "menus/loading_panel.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

void ShowInterAd::Start() {
    Invoke("ShowInterstitial", kAskAfterSeconds);
}

void ShowInterAd::ShowInterstitial() {
    engine().services().ads().ShowInterstitial();
    // Logged after the request whatever its outcome.
    platform::Log("InterstitialCalled");
}

void ShowInterAd::EndAnim() {
    HideLoadingPanel(gameObject());
}

void ShowInterAd::Messages(platform::MessageTable& t) {
    t.On("ShowInterstitial", [this] { ShowInterstitial(); });
    t.On("EndAnim", [this] { EndAnim(); });
}
