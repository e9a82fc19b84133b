#include "scenes/game_settings.hpp"

#include "platform/services.hpp"

namespace {
// Function-local, so the settings are ready even for code that runs while statics are set up.
std::string& StoreAddressSetting() {
    static std::string address{GameSettings::kDefaultStoreAddress};
    return address;
}

bool& AdsOnSetting() {
    static bool on = true;
    return on;
}
}  // namespace

const std::string& GameSettings::StoreAddress() {
    return StoreAddressSetting();
}

void GameSettings::SetStoreAddress(std::string address) {
    StoreAddressSetting() =
        address.empty() ? std::string(kDefaultStoreAddress) : std::move(address);
}

bool GameSettings::AdsOn() {
    return AdsOnSetting();
}

void GameSettings::SetAdsOn(bool on) {
    AdsOnSetting() = on;
}

void GameSettings::ApplyAdsSetting(platform::Services& services) {
    // Another kind of ad service gives null here and stays as it is. SetAdsOn only stores the
    // choice, so a later change needs this call again.
    if (auto* local = dynamic_cast<platform::LocalAdService*>(&services.ads()))
        local->switchedOn = AdsOnSetting();
}
