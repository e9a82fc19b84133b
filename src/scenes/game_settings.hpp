#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Services;
}

// Settings of the app that the scenes read: the store page the rate button opens, how many
// customers each level has (the same for all three categories), and whether ads are shown.
class GameSettings {
public:
    GameSettings() = delete;

    // A placeholder until the game has its store listing; the command line can set the real one.
    static constexpr std::string_view kDefaultStoreAddress = "https://tinytill.example/store";
    static const std::string& StoreAddress();
    // An empty address goes back to the default.
    static void SetStoreAddress(std::string address);

    // Customers to serve per level: a gentle climb from two to five.
    static constexpr std::int32_t CustomerLevel1 = 2;
    static constexpr std::int32_t CustomerLevel2 = 2;
    static constexpr std::int32_t CustomerLevel3 = 3;
    static constexpr std::int32_t CustomerLevel4 = 3;
    static constexpr std::int32_t CustomerLevel5 = 3;
    static constexpr std::int32_t CustomerLevel6 = 4;
    static constexpr std::int32_t CustomerLevel7 = 4;
    static constexpr std::int32_t CustomerLevel8 = 4;
    static constexpr std::int32_t CustomerLevel9 = 5;
    static constexpr std::int32_t CustomerLevel10 = 5;

    static bool AdsOn();
    static void SetAdsOn(bool on);
    // Switches the game's own ad service on or off to match AdsOn; other services are left alone.
    static void ApplyAdsSetting(platform::Services& services);
};
