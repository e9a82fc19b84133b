#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include <exception>
#include <string>

#include "app/backends/run_game.hpp"
#include "app/backends/sdl_version.hpp"

namespace app {
namespace {

// CLI11's own check for this prints the whole range of a double.
const CLI::Validator kAboveZero(
    [](std::string& text) {
        try {
            if (std::stod(text) > 0) return std::string();
        } catch (const std::exception&) {
        }
        return "must be a number above 0, not " + text;
    },
    "> 0");

void AddOptions(CLI::App& cli, Options& o, std::uint64_t& seed, long& frames, double& seconds) {
    cli.add_option("--scene", o.scene, "Scene to start with (default: Menu, or Sample without it)");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for the saved progress (default: the user's data folder)");
    cli.add_option("--seed", seed, "Seed of the game's random numbers, for a repeatable run");
    cli.add_flag("--headless", o.headless, "Run without a window, with a fixed 1/60 s step");
    cli.add_option("--frames", frames, "Quit after this many frames (headless default: 600)")
        ->check(kAboveZero);
    cli.add_option("--seconds", seconds, "Quit after this much game time")->check(kAboveZero);
    cli.add_option("--input", o.inputFile,
                   "Pointer events to play, one per line: SECONDS press|move|release X Y");
    cli.add_option("--screenshot", o.screenshotFile, "Write the last frame to this PNG file");
    cli.add_option("--dump", o.dumpFile, "Write the scene's objects to this JSON file at the end");
    cli.add_option("--assets", o.assetDir, "Folder with the game's pictures and sounds")
        ->check(CLI::ExistingDirectory);
    cli.add_flag("--no-ads", o.noAds, "Switch the ad service off");
    cli.add_option("--store-address", o.storeAddress, "Store page the rate button opens");
    cli.add_flag("--sound", o.sound, "Play real sound in a headless run");
    cli.add_flag("--quiet", o.quiet, "Write no log lines to standard error");
    cli.add_flag("--autoplay", o.autoplay, "Let the game's bot play");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    CLI::App cli{"Tiny Till: a supermarket till game for young children", "tinytill"};
    std::uint64_t seed = 0;
    long frames = 0;
    double seconds = 0;
    AddOptions(cli, o, seed, frames, seconds);
    cli.set_version_flag("--version", [] { return "tinytill, " + backends::SdlVersions(); });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; a mistake is a usage error like any other.
        parsed.exitCode = cli.exit(e) == 0 ? kExitOk : kExitBadUsage;
        return parsed;
    }
    if (cli.count("--seed")) o.seed = seed;
    if (cli.count("--frames")) o.frames = frames;
    if (cli.count("--seconds")) o.seconds = seconds;
    return parsed;
}

}  // namespace app
