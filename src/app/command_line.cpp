/*
 * Turns the program's arguments into an Options value, plus an exit code when the program should
 * stop instead of playing. CLI11 matches the options and writes most of them straight into
 * Options, while four numeric ones are first kept as text in NumberTexts. Once the parse has
 * succeeded, ReadNumbers converts those texts under strict limits and copies them over. A mistake
 * found in either stage is told on standard error and gives kExitBadUsage.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "app/backends/asset_folder.hpp"
#include "app/backends/run_game.hpp"
#include "app/backends/sdl_version.hpp"
#include "app/excerpt.hpp"

namespace app {
namespace {

// The numbers are read here rather than by CLI11, whose conversions wrap a negative seed
// around and take "1e300" or "inf" as a number of seconds.
struct NumberTexts {
    std::string seed, frames, seconds, screenSize;
};

// CLI11 keeps references to the fields bound here and fills them during the parse, so o and
// numbers must still be alive when cli.parse runs.
void AddOptions(CLI::App& cli, Options& o, NumberTexts& numbers) {
    cli.add_option("--scene", o.scene, "Scene to start with (default: Menu, or Sample without it)");
    // A level outside the range makes the parse itself throw, so it is reported by
    // TellUsageMistake and not by ReadNumbers.
    cli.add_option("--level", o.level,
                   "Level (1 to 10) that a counter scene given with --scene plays (default: 1)")
        ->check(CLI::Range(1, 10));
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for the saved progress (default: the user's data folder)");
    cli.add_option("--seed", numbers.seed,
                   "Seed of the game's random numbers, for a repeatable run (0 or more)");
    cli.add_flag("--headless", o.headless, "Run without a window, with a fixed 1/60 s step");
    cli.add_option("--frames", numbers.frames,
                   "Quit after this many frames (headless default: 600; at most 1000000000)");
    cli.add_option("--seconds", numbers.seconds,
                   "Quit after this much game time (above 0, at most 10000000)");
    cli.add_option("--input", o.inputFile,
                   "Pointer events to play, one per line: SECONDS press|move|release X Y [TOUCH]");
    cli.add_option("--screenshot", o.screenshotFile, "Write the last frame to this PNG file");
    cli.add_option("--dump", o.dumpFile, "Write the scene's objects to this JSON file at the end");
    cli.add_option("--assets", o.assetDir, "Folder with the game's pictures and sounds");
    cli.add_flag("--no-ads", o.noAds, "Switch the ad service off");
    cli.add_option("--store-address", o.storeAddress, "Store page the rate button opens");
    cli.add_flag("--sound", o.sound, "Play real sound in a headless run");
    cli.add_flag("--quiet", o.quiet, "Write no log lines to standard error");
    cli.add_flag("--autoplay", o.autoplay, "Let the game's bot play");
    cli.add_option("--language", o.language,
                   "Language of the words and the voice (en, de, es, fr, it, nl, pl, pt; "
                   "default: the settings', else the system's)");
    // The match is exact, capitals included: "euro" passes, "Euro" is refused. The language above
    // has no such check here and is passed on as typed.
    cli.add_option("--currency", o.currency,
                   "Money at the till (neutral, euro, dollar, pound; default: the settings', "
                   "else the one of the system's region)")
        ->check(CLI::IsMember({"neutral", "euro", "dollar", "pound"}));
    cli.add_option("--screen-size", numbers.screenSize,
                   "Size of the headless frame, WIDTHxHEIGHT pixels (default 1280x720)");
}

// A whole number written in digits alone, from low to high.
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t low,
                                         std::uint64_t high) {
    // An unsigned from_chars takes no sign and no leading space, so "-1" and "+5" fail at once.
    // For "12x" it stops at the x, which the comparison of ptr with end catches, and a number too
    // big for 64 bits comes back as an error in ec.
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// Exponents are accepted, so "1e3" means 1000 seconds. from_chars also reads "nan", which would
// slip through both range comparisons because they are false for it; isfinite is what stops it.
std::optional<double> Seconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0 ||
        value > kMaxSeconds)
        return std::nullopt;
    return value;
}

// Reads the numbers given; false (with the reason told) when one is not what it must be.
bool ReadNumbers(const CLI::App& cli, const NumberTexts& numbers, Options& o) {
    // Holds the first mistake found; each later block is skipped once it is set, so one run
    // reports one problem. An option that was not given leaves its field in o at the default,
    // while one given as empty text is refused.
    std::string problem;
    if (cli.count("--seed")) {
        const auto seed = WholeNumber(numbers.seed, 0, UINT64_MAX);
        if (seed)
            o.seed = *seed;
        else
            problem = "--seed must be a whole number from 0 to " + std::to_string(UINT64_MAX) +
                      ", not " + Quoted(numbers.seed);
    }
    if (problem.empty() && cli.count("--frames")) {
        const auto frames = WholeNumber(numbers.frames, 1, kMaxFrames);
        if (frames)
            o.frames = static_cast<long>(*frames);
        else
            problem = "--frames must be a whole number from 1 to " + std::to_string(kMaxFrames) +
                      ", not " + Quoted(numbers.frames);
    }
    if (problem.empty() && cli.count("--seconds")) {
        const auto seconds = Seconds(numbers.seconds);
        if (seconds)
            o.seconds = *seconds;
        else
            problem = "--seconds must be a number above 0 and at most 10000000, not " +
                      Quoted(numbers.seconds);
    }
    if (problem.empty() && cli.count("--screen-size")) {
        // "1280x720" splits at index 4 into "1280" and "720". Without an x, find gives npos and x
        // + 1 would wrap to 0, so "800" would pass as 800 by 800; the test for npos prevents that.
        // A second x stays in the height's text and makes it fail.
        const std::size_t x = numbers.screenSize.find('x');
        const auto width = WholeNumber(numbers.screenSize.substr(0, x), 64, 8192);
        const auto height = x == std::string::npos
                                ? std::nullopt
                                : WholeNumber(numbers.screenSize.substr(x + 1), 64, 8192);
        // Both sides are stored together or not at all, so a bad height never leaves a new width
        // behind.
        if (width && height) {
            o.screenWidth = static_cast<int>(*width);
            o.screenHeight = static_cast<int>(*height);
        } else {
            problem = "--screen-size must be WIDTHxHEIGHT, each 64 to 8192 pixels, not " +
                      Quoted(numbers.screenSize);
        }
    }
    if (problem.empty()) return true;
    std::cerr << problem << "\nRun with --help for more information.\n";
    return false;
}

// CLI11 quotes whatever it could not take; a huge argument is cut short.
void TellUsageMistake(const CLI::ParseError& e) {
    constexpr std::size_t kMaxMessage = 200;
    std::string message = e.what();
    if (message.size() > kMaxMessage) message = message.substr(0, kMaxMessage) + "...";
    std::cerr << message << "\nRun with --help for more information.\n";
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    CLI::App cli{"Tiny Till: a supermarket till game for young children", "tinytill"};
    NumberTexts numbers;
    AddOptions(cli, o, numbers);
    // Also says where the pictures and sounds are taken from, which tells an installed game
    // from a built one.
    cli.set_version_flag("--version", [] {
        return "tinytill, " + backends::SdlVersions() +
               "\npictures and sounds: " + backends::FindAssetFolder("");
    });
    // CLI::Success derives from CLI::ParseError, so its handler has to come first; otherwise
    // --help and --version would be told as usage mistakes. cli.exit prints the text they ask for.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        parsed.exitCode = cli.exit(e) == 0 ? kExitOk : kExitBadUsage;  // --help, --version
        return parsed;
    } catch (const CLI::ParseError& e) {
        TellUsageMistake(e);
        parsed.exitCode = kExitBadUsage;
        return parsed;
    }
    if (!ReadNumbers(cli, numbers, o)) parsed.exitCode = kExitBadUsage;
    return parsed;
}

}  // namespace app
