/*
 * Keeps the store address and the ads switch for the whole process, and hands the switch to the ad
 * service on request.
 */
#include "parents/game_settings.hpp"

#include "core/settings.hpp"
#include "parents/web_address.hpp"
#include "platform/services.hpp"

#ifndef TINYTILL_STORE_ADDRESS
#define TINYTILL_STORE_ADDRESS ""
#endif

namespace {
// Function-local, so the settings are ready even for code that runs while statics are set up.
std::string& StoreAddressSetting() {
    static std::string address;
    return address;
}

bool& AdsOnSetting() {
    static bool on = true;
    return on;
}
}  // namespace

std::string GameSettings::StoreAddress() {
    // The first address that isn't empty decides: if it fails IsWebAddress the result is empty,
    // and the later ones are not tried.
    for (const std::string& address :
         {StoreAddressSetting(), parents::CurrentSettings().rateAddress,
          std::string(TINYTILL_STORE_ADDRESS)})
        if (!address.empty()) return parents::IsWebAddress(address) ? address : std::string();
    return {};
}

void GameSettings::SetStoreAddress(std::string address) {
    StoreAddressSetting() = std::move(address);
}

bool GameSettings::AdsOn() {
    return AdsOnSetting();
}

void GameSettings::SetAdsOn(bool on) {
    AdsOnSetting() = on;
}

void GameSettings::ApplyAdsSetting(platform::Services& services) {
    // The cast gives null for any other ad service. SetAdsOn only stores the value, so a change
    // reaches the service here.
    if (auto* local = dynamic_cast<platform::LocalAdService*>(&services.ads()))
        local->switchedOn = AdsOnSetting();
}
