/*
 * Takes one run of the game from its options to an exit code. RunGame checks the assets and the
 * input script, builds the engine, services and scene, and hands the loop to a Runner, which works
 * with a window or without one. The engine is the state they share: each frame receives pointer
 * input and a time step, and afterwards the screenshot and the dump are made from whatever state
 * the engine was left in. A failure before the loop returns early and writes neither.
 */
#include "app/backends/run_game.hpp"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "app/autoplay_hook.hpp"
#include "app/backends/asset_check.hpp"
#include "app/backends/asset_folder.hpp"
#include "app/backends/desktop_backend.hpp"
#include "app/backends/headless_backend.hpp"
#include "app/backends/input_script.hpp"
#include "app/backends/sdl_audio.hpp"
#include "app/backends/url_opener.hpp"
#include "app/excerpt.hpp"
#include "core/game_data_helper.hpp"
#include "core/settings.hpp"
#include "language/language_choice.hpp"
#include "money/currency_choice.hpp"
#include "parents/game_settings.hpp"
#include "platform/data_folder.hpp"
#include "platform/draw_list.hpp"
#include "platform/engine.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/scene_dump.hpp"
#include "scenes/direct_start.hpp"
#include "scenes/scene_registry.hpp"
#include "voice/speaker.hpp"

namespace app {
namespace {

using platform::Log;

// Frame times are sums of floats; a run of 1.0 s ends at the frame that gets within this.
constexpr double kTimeSlack = 1e-6;

std::string DefaultScene(const platform::Engine& engine) {
    return engine.HasScene("Menu") ? "Menu" : "Sample";
}

std::string SceneList(const platform::Engine& engine) {
    std::string list;
    for (const std::string& name : engine.SceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

void ConfigureServices(const Options& options, const std::string& assets,
                       platform::Engine& engine) {
    platform::Services& services = engine.services();
    // Ads stay on only when neither the command line nor the saved settings turn them off.
    GameSettings::SetAdsOn(!options.noAds && !parents::CurrentSettings().adsOff);
    GameSettings::ApplyAdsSetting(services);
    GameSettings::SetStoreAddress(options.storeAddress);
    // A headless run opens a sound device only when asked to; otherwise the services keep the
    // audio they already have.
    if (!options.headless || options.sound) services.SetAudio(backends::SdlAudio::Open(assets));
    // A headless run never opens a browser; the address only goes to the log.
    if (!options.headless) services.SetUrlOpener(backends::OpenUrlInBrowser);
}

// A given seed wins, even 0. A headless run without one leaves the generator as the engine made
// it, since seeding from the clock would make each run differ.
void SeedRandom(const Options& options, platform::Engine& engine) {
    if (options.seed) {
        engine.random().Seed(*options.seed);
    } else if (!options.headless) {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        engine.random().Seed(static_cast<std::uint64_t>(now));
    }
}

void StartAutoplay(const Options& options, platform::Engine& engine) {
    if (!options.autoplay) return;
    if (const AutoplayFactory& factory = RegisteredAutoplayFactory())
        factory(engine);
    else
        Log("no autoplay bot is available");
}

// An explicit frame count comes first. The default count applies only to a headless run with no
// limit at all, which has no window to close; LONG_MAX leaves the ending to the clock, the window
// or the game.
long FrameLimit(const Options& options) {
    if (options.frames) return *options.frames;
    if (options.headless && !options.seconds) return kDefaultHeadlessFrames;
    return LONG_MAX;
}

// With 1 second asked for, a clock at 0.9999995 already counts as done; without the slack, one
// more frame would run.
bool TimeIsUp(const Options& options, const platform::Engine& engine) {
    return options.seconds && engine.time().unscaledTime + kTimeSlack >= *options.seconds;
}

// A mistake that keeps the game from starting is told even with --quiet.
int StopAtStart(const std::string& message, int exitCode) {
    platform::SetLogToStderr(true);
    Log(message);
    return exitCode;
}

bool WriteDump(const platform::Engine& engine, const std::string& path) {
    const std::string text = platform::DumpScene(engine).dump(2) + "\n";
    std::string error;
    if (platform::WriteFileAtomically(
            path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &error))
        return true;
    Log("cannot write dump " + path + ": " + error);
    return false;
}

// With TINYTILL_FIRST_FRAME_CLOCK set, the wall clock (nanoseconds) at which the first frame was
// shown goes to standard error: scripts/start_time.sh compares start-ups with it.
void ReportFirstFrameClock() {
    if (!std::getenv("TINYTILL_FIRST_FRAME_CLOCK")) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Seconds are widened before the multiplication, so a narrow time_t cannot overflow: 2 s and 5
    // ns print as 2000000005.
    std::fprintf(stderr, "first frame at %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

// The frame loop of either backend: pointer events, one engine frame, drawing.
class Runner {
public:
    Runner(const Options& options, platform::Engine& engine, InputPlayback playback)
        : options_(options), engine_(engine), playback_(std::move(playback)) {}

    bool OpenBackend(const std::string& assets) {
        if (options_.headless) {
            engine_.SetScreenSize(options_.screenWidth, options_.screenHeight);
            // Without a screenshot to make, nothing is ever drawn, so headless_ stays null.
            // SaveScreenshot returns early on the same condition and relies on that.
            if (options_.screenshotFile.empty()) return true;
            headless_ = backends::HeadlessBackend::Create(options_.screenWidth,
                                                          options_.screenHeight, assets);
            return headless_ != nullptr;
        }
        desktop_ = backends::DesktopBackend::Open(assets);
        return desktop_ != nullptr;
    }

    void Run() {
        const long frameLimit = FrameLimit(options_);
        for (long frame = 0; frame < frameLimit && !TimeIsUp(options_, engine_); ++frame) {
            float dt = backends::HeadlessBackend::kFrameStep;
            if (desktop_) {
                dt = desktop_->NextFrameTime();
                // A false result ends the run before this frame is simulated, whereas a quit
                // requested by the game is noticed only after its frame has been shown.
                if (!desktop_->HandleEvents(engine_)) break;
            }
            // Input goes out before the engine's frame, so that frame can react to it. The
            // deadline is the end of the step: at 2.00 s with a step of 0.02 s, it is 2.02 s.
            playback_.SendDue(engine_.time().unscaledTime + dt, engine_.pointer());
            engine_.Frame(dt);
            if (desktop_) {
                platform::BuildDrawList(engine_, frameList_);
                desktop_->Present(frameList_);
                if (frame == 0) ReportFirstFrameClock();
            }
            if (engine_.services().quitRequested()) break;
        }
    }

    bool SaveScreenshot() {
        if (options_.screenshotFile.empty()) return true;
        // Built afresh, because a headless run never fills frameList_ in the loop; this is the
        // only time it draws.
        const platform::DrawList list = platform::BuildDrawList(engine_);
        if (desktop_) return desktop_->SaveScreenshot(list, options_.screenshotFile);
        headless_->Render(list);
        return headless_->SavePng(options_.screenshotFile);
    }

private:
    const Options& options_;
    platform::Engine& engine_;
    InputPlayback playback_;
    platform::DrawList frameList_;  // built again every frame in the same room
    std::unique_ptr<backends::HeadlessBackend> headless_;
    std::unique_ptr<backends::DesktopBackend> desktop_;
};

}  // namespace

int RunGame(const Options& options) {
    platform::SetLogToStderr(!options.quiet);
    if (!options.dataDir.empty()) platform::SetPersistentDataPath(options.dataDir);
    const std::string assets = backends::FindAssetFolder(options.assetDir);

    if (const std::string missing = MissingAssets(assets); !missing.empty())
        return StopAtStart(missing, kExitFailed);

    InputPlayback playback;
    if (!options.inputFile.empty()) {
        InputScript script = ReadInputScript(options.inputFile);
        if (!script.ok()) return StopAtStart(script.error, kExitBadUsage);
        playback = InputPlayback(std::move(script.steps));
    }

    language::StartLanguage(options.language, language::LocaleWishes(std::getenv));
    money::StartCurrency(options.currency, parents::CurrentSettings().currency,
                         money::MonetaryWishes(std::getenv));
    // The last saves reach the disk before the program ends, after the engine's last frame.
    struct SavesOnDiskAtEnd {
        // Locals are destroyed in reverse order, so being declared before the engine makes this
        // flush run after the engine is gone, on every return below.
        ~SavesOnDiskAtEnd() { GameDataHelper::FlushSaves(); }
    } savesOnDiskAtEnd;
    platform::Engine engine;
    SetUpGame(engine);
    const std::string scene = options.scene.empty() ? DefaultScene(engine) : options.scene;
    // The default needs this check too, as DefaultScene falls back to "Sample" without asking
    // whether it exists.
    if (!engine.HasScene(scene))
        return StopAtStart(
            "no scene named " + Quoted(scene) + "; the scenes are: " + SceneList(engine),
            kExitBadUsage);
    ConfigureServices(options, assets, engine);
    // Must follow ConfigureServices, which may replace the audio device passed here.
    voice::StartSpeaker(engine.services().audio());
    // Seeded before the scene starts, so random choices made while it is set up also follow the
    // seed.
    SeedRandom(options, engine);

    Runner runner(options, engine, std::move(playback));
    // Comes before the scene starts, so a headless game already has its screen size by then.
    if (!runner.OpenBackend(assets)) return kExitFailed;
    StartFreshGame(engine, scene, options.level);
    StartAutoplay(options, engine);
    runner.Run();

    bool written = runner.SaveScreenshot();
    // WriteDump stands first so that the dump is tried even after a failed screenshot; false from
    // either still gives kExitFailed.
    if (!options.dumpFile.empty()) written = WriteDump(engine, options.dumpFile) && written;
    return written ? kExitOk : kExitFailed;
}

}  // namespace app
