#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/bot/till_bot.hpp"
#include "core/game_manager.hpp"
#include "menus/selection_scene.hpp"
#include "platform/data_folder.hpp"
#include "platform/draw_list.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "scenes/scene_registry.hpp"

// A whole level of a counter scene, played headless by the bot as fast as the machine allows:
// how many seconds of play pass per second of wall clock, and what the busiest frame costs.
// The second argument also builds each frame's draw list, as a window would.

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1 / 60.f;
constexpr double kGiveUpSeconds = 600;
constexpr int kCustomersInLevel = 2;

// The save file goes to a folder of the benchmark's own, chosen before any engine exists.
void UseOwnDataFolder() {
    static const bool chosen = [] {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tinytill-level-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::SetPersistentDataPath(folder.string());
        platform::SetLogToStderr(false);
        return true;
    }();
    (void)chosen;
}

void ChooseLevelOne(int category) {
    GameManager& game = GameManager::Instance();
    game.currentLevel = category;
    game.lev1 = category == 1;
    game.lev3 = category == 3;
    game.CustomerINLevel1 = kCustomersInLevel;
    SelectionScene::LevelNo = 1;
}

void PlayLevel(benchmark::State& state, const char* scene, int category) {
    UseOwnDataFolder();
    const bool draw = state.range(0) != 0;
    double simulated = 0;
    double busiestFrame = 0;
    long frames = 0;
    for (auto _ : state) {
        ChooseLevelOne(category);
        platform::Engine engine;
        SetUpGame(engine);
        engine.LoadSceneNow(scene);
        TillBot::Attach(engine);
        while (!engine.Find("WinDialog") && engine.time().unscaledTime < kGiveUpSeconds) {
            const auto start = Clock::now();
            engine.Frame(kFrame);
            if (draw) benchmark::DoNotOptimize(platform::BuildDrawList(engine));
            busiestFrame =
                std::max(busiestFrame, std::chrono::duration<double>(Clock::now() - start).count());
            ++frames;
        }
        if (!engine.Find("WinDialog")) state.SkipWithError("the bot did not finish the level");
        simulated += engine.time().unscaledTime;
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["busiest_frame_us"] = busiestFrame * 1e6;
    state.counters["frames_per_level"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_CashierCounterLevel(benchmark::State& state) {
    PlayLevel(state, "CashierCounter", 1);
}
void BM_Category3Level(benchmark::State& state) {
    PlayLevel(state, "Category3", 3);
}

}  // namespace

BENCHMARK(BM_CashierCounterLevel)
    ->ArgName("draw")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Category3Level)
    ->ArgName("draw")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
