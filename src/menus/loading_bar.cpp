/*
 * Schedules the log note by message name, so the name given to Invoke must match the one
 * registered in Messages.
 */
#include "menus/loading_bar.hpp"

#include "platform/log.hpp"

void LoadingBar::Start() {
    Invoke("ShowInterstitial", kLogAfterSeconds);
}

void LoadingBar::ShowInterstitial() {
    platform::Log("InterstitialCalled");
}

void LoadingBar::EndAnim() {
    platform::GameObject* parent = gameObject().parent();
    // Without a parent or grandparent nothing is hidden.
    if (platform::GameObject* panel = parent ? parent->parent() : nullptr) panel->SetActive(false);
}

void LoadingBar::Messages(platform::MessageTable& t) {
    t.On("ShowInterstitial", [this] { ShowInterstitial(); });
    t.On("EndAnim", [this] { EndAnim(); });
}
