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

    // The store page the rate button opens: the command line's, else the settings file's, else
    // the one the build was given (TINYTILL_STORE_ADDRESS). Empty when none of them is a plain
    // web address; the menu then shows no rate button.
    static std::string StoreAddress();
    // The command line's choice; empty: none.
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
