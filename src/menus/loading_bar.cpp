/*
 * Start schedules a log entry through its message name, while a separate EndAnim message hides the
 * loading panel two parents up.
 */
#include "menus/loading_bar.hpp"

#include "menus/loading_panel.hpp"
#include "platform/log.hpp"

void LoadingBar::Start() {
    Invoke("ShowInterstitial", kLogAfterSeconds);
}

void LoadingBar::ShowInterstitial() {
    platform::Log("InterstitialCalled");
}

void LoadingBar::EndAnim() {
    HideLoadingPanel(gameObject());
}

void LoadingBar::Messages(platform::MessageTable& t) {
    t.On("ShowInterstitial", [this] { ShowInterstitial(); });
    t.On("EndAnim", [this] { EndAnim(); });
}
