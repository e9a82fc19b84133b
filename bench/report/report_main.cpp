// The performance report: every figure that says whether the game runs smoothly, side by side in
// one run. Times are wall clock on this machine (so compare runs made one after the other);
// allocation, save and sync counts do not depend on the machine.
//
//   tinytill_report                 every section
//   tinytill_report --quick         shorter runs, for a first look
//   tinytill_report --only NAME     one section: frames, changes, drawing, slowdisk, levels or
//                                   colliders
//   tinytill_report --only slowdisk --disk-slowed-outside
//                                   the win dialog without the report's own fsync delay, for
//                                   strace -f -e inject=fsync:delay_enter=200ms
//   tinytill_report --frames-of SCENE N
//                                   only N idle frames of SCENE, nothing printed: for
//                                   valgrind --tool=callgrind
//                                   --toggle-collect='platform::Engine::Frame*'

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/backends/headless_backend.hpp"
#include "app/backends/letterbox.hpp"
#include "app/backends/view_mapping.hpp"
#include "app/bot/till_bot.hpp"
#include "core/game_data_helper.hpp"
#include "core/game_manager.hpp"
#include "core/save_writer.hpp"
#include "menus/selection_scene.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/data_folder.hpp"
#include "platform/draw_list.hpp"
#include "platform/engine.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/physics_2d.hpp"
#include "platform/sprite.hpp"
#include "scenes/scene_registry.hpp"
#include "stats.hpp"
#include "support/allocation_count.hpp"
#include "support/file_watch.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1 / 60.f;
constexpr double kFrameBudgetMs = 1000.0 / 60;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    bool quick = false;
    std::string only;
    // The slow disk comes from outside (strace -f -e inject=fsync:delay_enter=200ms), not from
    // the report's own delay.
    bool diskSlowedOutside = false;
};

// What one frame cost and did.
struct FrameSample {
    double ms = 0;
    double allocations = 0;
    double saves = 0;
    double syncs = 0;
};

// Runs fn as one frame and notes its time, allocations, saved files and disk syncs.
FrameSample Measure(const std::function<void()>& fn) {
    const std::uint64_t allocs = support::AllocationCount();
    const std::uint64_t saves = platform::FileChangeCount();
    const std::uint64_t syncs = platform::FileSyncCount();
    const auto start = Clock::now();
    fn();
    FrameSample s;
    s.ms = MsSince(start);
    s.allocations = static_cast<double>(support::AllocationCount() - allocs);
    s.saves = static_cast<double>(platform::FileChangeCount() - saves);
    s.syncs = static_cast<double>(platform::FileSyncCount() - syncs);
    return s;
}

// A save folder of the report's own for each run, chosen before any engine exists.
void UseFreshDataFolder(const std::string& label) {
    static int runs = 0;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tinytill-report-" + std::to_string(::getpid())) /
                        (label + "-" + std::to_string(++runs));
    std::filesystem::create_directories(folder);
    platform::SetPersistentDataPath(folder.string());
}

void RemoveDataFolders() {
    std::error_code ec;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("tinytill-report-" + std::to_string(::getpid())),
        ec);
}

void ChooseLevelOne(int category) {
    GameManager& game = GameManager::Instance();
    game.currentLevel = category;
    game.lev1 = category == 1;
    game.lev2 = category == 2;
    game.lev3 = category == 3;
    game.CustomerINLevel1 = 2;
    game.CountCustomers = 0;
    SelectionScene::LevelNo = 1;
}

struct SceneCase {
    const char* label;
    const char* scene;
    int category;  // the level's category for a till scene, 0 for a menu
};

const std::vector<SceneCase>& Scenes() {
    static const std::vector<SceneCase> scenes = {
        {"counter", "CashierCounter", 1}, {"selection", "SelectMenuType", 0},
        {"shop", "Category2", 2},         {"menu", "Menu", 0},
        {"category 3", "Category3", 3},
    };
    return scenes;
}

std::unique_ptr<platform::Engine> StartScene(const SceneCase& c, bool withBot) {
    UseFreshDataFolder(c.label);
    if (c.category) ChooseLevelOne(c.category);
    auto engine = std::make_unique<platform::Engine>();
    SetUpGame(*engine);
    engine->LoadSceneNow(c.scene);
    if (withBot) TillBot::Attach(*engine);
    return engine;
}

// ---- Scene changes: frame, draw list and software drawing, as a window would. ----

struct DrawnRun {
    platform::Engine& engine;
    backends::HeadlessBackend& screen;
    double engineMs = 0;  // of the last frame, the part before drawing
    platform::DrawList list{};

    FrameSample Frame() {
        return Measure([&] {
            const auto start = Clock::now();
            engine.Frame(kFrame);
            engineMs = MsSince(start);
            platform::BuildDrawList(engine, list);
            screen.Render(list);
        });
    }
};

// ---- The frame's own work: Engine::Frame only, no drawing. ----

void ReportFrames(const Options& o) {
    const int warmUp = 120, frames = o.quick ? 600 : 3000;
    std::printf("\n## The frame's own work (Engine::Frame, no drawing), %d frames after %d\n",
                frames, warmUp);
    std::printf("%-12s %-8s %10s %10s %12s %12s %10s %10s\n", "scene", "who", "median us", "p99 us",
                "allocs med", "allocs max", "saves max", "syncs max");
    for (const SceneCase& c : Scenes()) {
        for (bool withBot : {false, true}) {
            // In a menu the bot soon taps on into a level; only the till scenes keep it there.
            if (withBot && !c.category) continue;
            auto engine = StartScene(c, withBot);
            for (int i = 0; i < warmUp; ++i) engine->Frame(kFrame);
            std::vector<double> us, allocs, saves, syncs;
            for (int i = 0; i < frames; ++i) {
                const FrameSample s = Measure([&] { engine->Frame(kFrame); });
                us.push_back(s.ms * 1000);
                allocs.push_back(s.allocations);
                saves.push_back(s.saves);
                syncs.push_back(s.syncs);
            }
            std::printf("%-12s %-8s %10.1f %10.1f %12.0f %12.0f %10.0f %10.0f\n", c.label,
                        withBot ? "bot" : "idle", bench::Median(us), bench::Quantile(us, 0.99),
                        bench::Median(allocs), bench::Max(allocs), bench::Max(saves),
                        bench::Max(syncs));
        }
    }

    // The same idle frames as a window shows them: the frame, its draw list and the drawing
    // (software, 1280x720), once every picture is made.
    std::printf("\n## A whole idle frame drawn (frame + draw list + software drawing), %d frames\n",
                frames / 5);
    std::printf("%-12s %10s %10s %12s %12s\n", "scene", "median ms", "p99 ms", "allocs med",
                "allocs max");
    auto screen = backends::HeadlessBackend::Create(1280, 720, TINYTILL_ASSET_DIR);
    for (const SceneCase& c : Scenes()) {
        auto engine = StartScene(c, false);
        DrawnRun run{*engine, *screen, 0, {}};
        for (int i = 0; i < warmUp; ++i) run.Frame();
        std::vector<double> ms, allocs;
        for (int i = 0; i < frames / 5; ++i) {
            const FrameSample s = run.Frame();
            ms.push_back(s.ms);
            allocs.push_back(s.allocations);
        }
        std::printf("%-12s %10.2f %10.2f %12.0f %12.0f\n", c.label, bench::Median(ms),
                    bench::Quantile(ms, 0.99), bench::Median(allocs), bench::Max(allocs));
    }
}

void ReportSceneChanges(const Options& o) {
    const int stay = o.quick ? 150 : 300;  // frames in each scene: longer than a cache's patience
    const int watch = 60;                  // frames after a change that count as the change's
    std::printf(
        "\n## Worst frame at a scene change (frame + draw, 1280x720 software), %d frames "
        "watched, %d in each scene\n",
        watch, stay);
    std::printf("%-12s %14s %14s %14s %16s %12s\n", "scene", "first visit ms", "later visit ms",
                "later > 16.7", "of it not drawing", "settled ms");
    UseFreshDataFolder("changes");
    auto screen = backends::HeadlessBackend::Create(1280, 720, TINYTILL_ASSET_DIR);
    screen->SpreadPictureMaking(6);  // as the window does
    platform::Engine engine;
    SetUpGame(engine);
    engine.LoadSceneNow("Sample");
    DrawnRun run{engine, *screen, 0, {}};
    for (int i = 0; i < 10; ++i) run.Frame();

    std::map<std::string, std::vector<double>> worst;  // per scene: worst of each visit
    std::map<std::string, int> overBudget;
    std::map<std::string, double> engineShare;  // of the later visit's worst frame
    std::map<std::string, double> settledMs;    // a frame once the change is over
    for (int round = 0; round < 2; ++round) {
        for (const SceneCase& c : Scenes()) {
            if (c.category) ChooseLevelOne(c.category);
            engine.LoadScene(c.scene);
            double worstMs = run.Frame().ms;  // the frame that loads it
            double worstEngineMs = run.engineMs;
            std::vector<double> settled;
            for (int i = 0; i < stay; ++i) {
                const double ms = run.Frame().ms;
                if (i >= watch) settled.push_back(ms);
                if (i < watch && ms > worstMs) {
                    worstMs = ms;
                    worstEngineMs = run.engineMs;
                }
            }
            engineShare[c.label] = worstEngineMs;
            settledMs[c.label] = bench::Median(settled);
            worst[c.label].push_back(worstMs);
            if (worstMs > kFrameBudgetMs && round > 0) ++overBudget[c.label];
        }
    }
    for (const SceneCase& c : Scenes())
        std::printf("%-12s %14.1f %14.1f %14d %16.1f %12.1f\n", c.label, worst[c.label][0],
                    worst[c.label][1], overBudget[c.label], engineShare[c.label],
                    settledMs[c.label]);

    // The win dialog at a level's end, in two levels one after the other.
    for (int level = 0; level < 2; ++level) {
        ChooseLevelOne(1);
        engine.LoadScene("CashierCounter");
        run.Frame();
        if (level == 0) TillBot::Attach(engine);
        double worstMs = 0, saveFrameMs = 0;
        double saves = 0, syncs = 0;
        int after = -1;
        for (int i = 0; i < 60 * 600 && after < watch; ++i) {
            const FrameSample s = run.Frame();
            if (after < 0 && engine.Find("WinDialog")) after = 0;
            if (after >= 0) {
                ++after;
                worstMs = std::max(worstMs, s.ms);
            }
            if (s.saves > saves) saveFrameMs = s.ms;
            saves = std::max(saves, s.saves);
            syncs = std::max(syncs, s.syncs);
        }
        std::printf(
            "%-12s %14s %14.1f   (%s level; the busiest save frame: %.0f files changed, %.0f "
            "syncs, %.1f ms)\n",
            "win dialog", "", worstMs, level == 0 ? "first" : "later", saves, syncs, saveFrameMs);
    }
}

// ---- Pixels drawn: every frame whole (as before) against only what changed (as now). ----

// The pixels of the view the list's pictures and lines cover, each counted: what drawing the
// whole frame paints on top of its background.
long CoveredByAll(const platform::DrawList& list, backends::PixelRect view) {
    const backends::ViewMapping m = backends::ViewMapping::Of(list.view, view);
    long covered = 0;
    for (const platform::DrawCommand& c : list.commands) {
        const backends::PixelRect r = backends::PixelsOf(platform::BoundsOf(c), m);
        const long w = std::min(r.x + r.width, view.x + view.width) - std::max(r.x, view.x);
        const long h = std::min(r.y + r.height, view.y + view.height) - std::max(r.y, view.y);
        if (w > 0 && h > 0) covered += w * h;
    }
    return covered;
}

// Frames drawn both ways at once: a whole frame into one picture, the changes into another.
struct BothWays {
    BothWays(platform::Engine& e, backends::HeadlessBackend& w, backends::HeadlessBackend& c)
        : engine(e), whole(w), changes(c) {}
    platform::Engine& engine;
    backends::HeadlessBackend& whole;
    backends::HeadlessBackend& changes;
    platform::DrawList list;
    std::vector<double> wholePixels, wholeCovered, wholeMs, pixels, covered, ms;
    int presented = 0, frames = 0;

    // Only the frames from here on count.
    void StartCounting() {
        for (auto* v : {&wholePixels, &wholeCovered, &wholeMs, &pixels, &covered, &ms}) v->clear();
        presented = frames = 0;
    }

    void Frame() {
        engine.Frame(kFrame);
        platform::BuildDrawList(engine, list);
        const auto wholeStart = Clock::now();
        whole.Render(list);
        wholeMs.push_back(MsSince(wholeStart));
        wholePixels.push_back(static_cast<double>(whole.width()) * whole.height());
        wholeCovered.push_back(static_cast<double>(
            CoveredByAll(list, backends::Letterbox(whole.width(), whole.height()))));
        const auto start = Clock::now();
        const backends::PaintedArea painted = changes.RenderChanges(list);
        ms.push_back(MsSince(start));
        pixels.push_back(static_cast<double>(painted.pixels));
        covered.push_back(static_cast<double>(painted.coveredPixels));
        presented += painted.pixels > 0;
        ++frames;
    }
    void Print(const char* label) const {
        auto mean = [](const std::vector<double>& v) {
            double sum = 0;
            for (double x : v) sum += x;
            return v.empty() ? 0 : sum / static_cast<double>(v.size());
        };
        const double perSecond = 60.0 * presented / std::max(frames, 1);
        std::printf("%-22s %6d | %9.0f %9.0f %5.0f %6.2f | %9.0f %9.0f %9.0f %5.0f %6.2f\n", label,
                    frames, mean(wholePixels), mean(wholeCovered), 60.0, bench::Median(wholeMs),
                    mean(pixels), bench::Max(pixels), mean(covered), perSecond, bench::Median(ms));
    }
};

void ReportDrawing(const Options& o) {
    const int seconds = o.quick ? 5 : 20;
    std::printf(
        "\n## Pixels drawn per frame and frames presented per second, 1280x720 (921600 px), "
        "software drawing, %d s each\n",
        seconds);
    std::printf(
        "(before: every frame drawn whole and presented; after: only where the picture "
        "changed, nothing presented when nothing did)\n");
    std::printf("%-22s %6s | %9s %9s %5s %6s | %9s %9s %9s %5s %6s\n", "", "", "before", "", "", "",
                "after", "", "", "", "");
    std::printf("%-22s %6s | %9s %9s %5s %6s | %9s %9s %9s %5s %6s\n", "what", "frames", "px/frame",
                "covered", "fps", "ms", "px/frame", "px max", "covered", "fps", "ms");
    auto whole = backends::HeadlessBackend::Create(1280, 720, TINYTILL_ASSET_DIR);
    auto changes = backends::HeadlessBackend::Create(1280, 720, TINYTILL_ASSET_DIR);
    struct Still {
        const char* label;
        SceneCase scene;
        bool bot;
    };
    const Still runs[] = {
        {"parents' corner, still", {"corner", "ParentsCorner", 0}, false},
        {"menu (a button pulses)", {"menu", "Menu", 0}, false},
        {"level 1, bot playing", {"counter", "CashierCounter", 1}, true},
        {"shop level, bot", {"shop", "Category2", 2}, true},
    };
    for (const Still& run : runs) {
        auto engine = StartScene(run.scene, run.bot);
        BothWays both(*engine, *whole, *changes);
        both.Frame();  // the first frame is whole both ways
        both.StartCounting();
        for (int i = 0; i < 60 * seconds; ++i) both.Frame();
        both.Print(run.label);
    }
    // Scene changes: the 60 frames after each of menu -> selection -> level -> menu.
    UseFreshDataFolder("drawn-changes");
    platform::Engine engine;
    SetUpGame(engine);
    engine.LoadSceneNow("Menu");
    BothWays both(engine, *whole, *changes);
    for (int i = 0; i < 60; ++i) both.Frame();
    both.StartCounting();
    for (const char* scene : {"SelectMenuType", "CashierCounter", "Menu"}) {
        if (std::string(scene) == "CashierCounter") ChooseLevelOne(1);
        engine.LoadScene(scene);
        for (int i = 0; i < 60; ++i) both.Frame();
    }
    both.Print("scene changes (3 x 60)");
}

// ---- The win dialog's frame on a slow disk: every flush to it takes 200 ms. ----

void ReportSlowDisk(const Options& o) {
    const int delayMs = 200;
    std::printf(
        "\n## The win dialog on a slow disk: every fsync takes %d ms (the engine's frame, and "
        "the frame with its drawing, 1280x720, only what changed)\n",
        delayMs);
    std::printf(
        "(before: the frame waits for its save, as the frame-end write did; after: the save "
        "writer writes it)\n");
    std::printf("%-8s %12s %14s %20s %16s %12s\n", "", "win frame ms", "with drawing ms",
                "worst of next 60 ms", "next 60 > 16.7", "saves");
    if (!o.diskSlowedOutside)
        platform::SetSyncStallForTests(
            [delayMs] { std::this_thread::sleep_for(std::chrono::milliseconds(delayMs)); });
    auto screen = backends::HeadlessBackend::Create(1280, 720, TINYTILL_ASSET_DIR);
    for (bool before : {true, false}) {
        const SceneCase level{"slow disk", "CashierCounter", 1};
        auto engine = StartScene(level, true);
        GameDataHelper::FlushSaves();
        platform::DrawList list;
        double winMs = -1, winDrawnMs = -1, worst = 0;
        int over = 0, after = -1;
        const long saves = SaveWriter::Files().submitted();
        for (int i = 0; i < 60 * 600 && after < 60; ++i) {
            const auto start = Clock::now();
            engine->Frame(kFrame);
            if (before) SaveWriter::Files().Flush();
            const double ms = MsSince(start);
            platform::BuildDrawList(*engine, list);
            screen->RenderChanges(list);
            const double drawnMs = MsSince(start);
            if (after < 0 && engine->Find("WinDialog")) {
                after = 0;
                winMs = ms;
                winDrawnMs = drawnMs;
            } else if (after >= 0) {
                ++after;
                worst = std::max(worst, ms);
                over += ms > kFrameBudgetMs;
            }
        }
        std::printf("%-8s %12.1f %14.1f %20.1f %16d %12ld\n", before ? "before" : "after", winMs,
                    winDrawnMs, worst, over, SaveWriter::Files().submitted() - saves);
        GameDataHelper::FlushSaves();
    }
    platform::SetSyncStallForTests(nullptr);
}

// ---- Whole levels played by the bot as fast as the machine allows, no drawing. ----

void ReportLevels(const Options& o) {
    const int levels = o.quick ? 1 : 3;
    std::printf("\n## Whole levels played by the bot, no drawing, %d levels each\n", levels);
    std::printf("(per frame, the most: save-file replacements, files changed, fsync calls)\n");
    std::printf("%-12s %14s %10s %12s %12s %10s %14s\n", "scene", "sim s/wall s", "frames",
                "save writes", "files", "fsyncs", "save frames");
    for (const SceneCase& c : Scenes()) {
        if (!c.category) continue;
        double simulated = 0, wall = 0, files = 0, syncs = 0;
        int saveWrites = 0;
        long frames = 0, saveFrames = 0;
        for (int i = 0; i < levels; ++i) {
            auto engine = StartScene(c, true);
            support::FileReplacements saves(platform::PersistentDataPath(), "GameDataFile.bin");
            const auto start = Clock::now();
            // On past the win dialog for a second: what the level's end leaves for later
            // frames is counted too.
            int afterWin = 0;
            while (afterWin < 60 && engine->time().unscaledTime < 600) {
                if (afterWin > 0 || engine->Find("WinDialog")) ++afterWin;
                const FrameSample s = Measure([&] { engine->Frame(kFrame); });
                const int written = saves.Take();
                saveWrites = std::max(saveWrites, written);
                files = std::max(files, s.saves);
                syncs = std::max(syncs, s.syncs);
                saveFrames += written > 0;
                ++frames;
            }
            wall += MsSince(start) / 1000;
            simulated += engine->time().unscaledTime;
        }
        std::printf("%-12s %14.0f %10ld %12d %12.0f %10.0f %14ld\n", c.label, simulated / wall,
                    frames / levels, saveWrites, files, syncs, saveFrames / levels);
    }
}

// ---- Frame cost as the colliders grow. ----

// count boxes of 0.3 units on a grid of 0.4, every other one a trigger; one in ten slides to
// and fro over its neighbours, as goods dragged over the counter do.
void FillColliders(platform::Scene& s, int count) {
    using namespace platform;
    s.Create("Main Camera").Add<Camera>();
    const int columns = 100;
    for (int i = 0; i < count; ++i) {
        GameObject& o = s.Create("Box " + std::to_string(i));
        o.SetLocalPosition({-9 + (i % columns) * 0.4f, -5 + (i / columns) * 0.4f, 0});
        o.Add<Sprite>("goods/apple", Vec2{0.3f, 0.3f}, 1);
        o.Add<BoxCollider2D>(Vec2{0.3f, 0.3f}, i % 2 == 0);
        if (i % 10 == 0)
            s.engine()
                .tweens()
                .MoveTo(o, {o.localPosition().x + 0.5f, o.localPosition().y}, 1 + i % 3)
                .SetLoop(LoopType::PingPong);
    }
}

void ReportColliders(const Options& o) {
    const int frames = o.quick ? 60 : 240;
    std::printf("\n## Frame cost by collider count (Engine::Frame, one in ten boxes moving)\n");
    std::printf("%-10s %12s %12s %14s %12s\n", "colliders", "median us", "p99 us", "us per 1000",
                "bodies");
    for (int count : {10, 100, 1000, 10000}) {
        platform::Engine engine;
        engine.RegisterScene("Boxes", [count](platform::Scene& s) { FillColliders(s, count); });
        engine.LoadSceneNow("Boxes");
        for (int i = 0; i < 60; ++i) engine.Frame(kFrame);  // long enough for still boxes to rest
        std::vector<double> us;
        for (int i = 0; i < frames; ++i)
            us.push_back(Measure([&] { engine.Frame(kFrame); }).ms * 1000);
        const double median = bench::Median(us);
        std::printf("%-10d %12.1f %12.1f %14.1f %12d\n", count, median, bench::Quantile(us, 0.99),
                    median / count * 1000, engine.physics().bodyCount());
    }
}

// Only idle frames of one scene, for an instruction count under callgrind.
int FramesOf(const std::string& scene, int frames) {
    for (const SceneCase& c : Scenes()) {
        if (scene != c.scene) continue;
        auto engine = StartScene(c, false);
        for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
        return 0;
    }
    std::fprintf(stderr, "no such scene in the report: %s\n", scene.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    platform::SetLogToStderr(false);
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--quick")) o.quick = true;
        if (!std::strcmp(argv[i], "--disk-slowed-outside")) o.diskSlowedOutside = true;
        if (!std::strcmp(argv[i], "--only") && i + 1 < argc) o.only = argv[++i];
        if (!std::strcmp(argv[i], "--frames-of") && i + 2 < argc)
            return FramesOf(argv[i + 1], std::atoi(argv[i + 2]));
    }
    std::printf("# Tiny Till performance report\n");
    auto wanted = [&](const char* name) { return o.only.empty() || o.only == name; };
    if (wanted("frames")) ReportFrames(o);
    if (wanted("changes")) ReportSceneChanges(o);
    if (wanted("drawing")) ReportDrawing(o);
    if (wanted("slowdisk")) ReportSlowDisk(o);
    if (wanted("levels")) ReportLevels(o);
    if (wanted("colliders")) ReportColliders(o);
    RemoveDataFolders();
    return 0;
}
