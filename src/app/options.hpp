#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// How the program runs, as the command line sets it.
struct Options {
    std::string scene;    // the first scene; empty: "Menu" when the game has one, else "Sample"
    int level = 1;        // the level a counter scene started first plays, 1 to 10
    std::string dataDir;  // where the progress is saved; empty: the user's data folder
    std::optional<std::uint64_t> seed;  // unset: fixed in headless runs, from the clock otherwise
    bool headless = false;
    std::optional<long> frames;     // run this many frames, then quit
    std::optional<double> seconds;  // run this long (unscaled game time), then quit
    std::string inputFile;          // pointer events to play back
    std::string screenshotFile;     // PNG of the last frame
    std::string dumpFile;           // JSON of the scene at the end
    std::string assetDir;           // empty: the folder the build was made with
    bool noAds = false;
    std::string storeAddress;  // empty: the game's default store page
    bool sound = false;        // real sound in a headless run
    bool quiet = false;        // no log lines on standard error
    bool autoplay = false;
    std::string language;  // a language code ("de"); empty: the settings', else the system's
    std::string currency;  // "neutral", "euro", "dollar", "pound"; empty: the settings', else
                           // the system's region's
    // The headless frame in pixels (a 4:3 tablet: 1080x810; the 16:9 picture gets bars).
    int screenWidth = 1280;
    int screenHeight = 720;
};

// Frames of a headless run that names neither frames nor seconds.
inline constexpr long kDefaultHeadlessFrames = 600;

// The longest run the command line takes: a billion frames (over six months of play at 60
// frames a second), ten million seconds. Input files place their pointer events within the
// same time and within this distance of the scene's middle, in scene units.
inline constexpr long kMaxFrames = 1'000'000'000;
inline constexpr double kMaxSeconds = 1e7;
inline constexpr double kMaxInputDistance = 1e6;

}  // namespace app
