/*
 * Runs the whole game through RunGame and judges it from outside: by its exit code, the JSON dump,
 * the screenshot and the captured log lines. The fixture fills an Options for a short headless run
 * of the Sample scene, and each test changes the fields it is about before it calls RunGame. Tests
 * that must see into a run install an autoplay factory first, which receives the run's engine.
 * What such a factory or its bot learns is kept outside the engine, so the test can read it once
 * RunGame has returned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "app/autoplay_hook.hpp"
#include "app/backends/png_file.hpp"
#include "app/backends/run_game.hpp"
#include "platform/data_folder.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/script.hpp"
#include "scenes/sample_scene.hpp"
#include "support/row_printer.hpp"
#include "support/temp_folder.hpp"

using namespace app;
using nlohmann::json;

namespace {

// A file that cannot be opened reads as an empty string, so a dump that was not written makes
// json::parse throw in Dump and the test fails there.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stand-in for the game's bot: counts the frames it sees and can quit the game.
class FrameCounter : public platform::Cloneable<FrameCounter, platform::Script> {
public:
    // Static because the test never holds the bot itself; it reads the count after the run.
    static inline int frames = 0;
    // Zero means never quit: the count is already 1 when it is first compared.
    static inline int quitAt = 0;
    void Update() override {
        if (++frames == quitAt) engine().services().Quit();
    }
    const char* TypeName() const override { return "FrameCounter"; }
};

// The counters are shared by every test in the process, so they go back to zero here. A test that
// wants an early quit must set quitAt after this call.
void InstallCountingBot() {
    FrameCounter::frames = 0;
    FrameCounter::quitAt = 0;
    SetAutoplayFactory(
        [](platform::Engine& engine) { engine.scene().Create("Bot").Add<FrameCounter>(); });
}

class HeadlessRunTest : public ::testing::Test {
protected:
    HeadlessRunTest() {
        options.headless = true;
        options.scene = "Sample";
        options.quiet = true;
        options.dataDir = folder / "data";
        // At 60 frames a second this is 1.5 seconds, long enough for the tap from TapFile, whose
        // press and release fall around frames 60 and 66.
        options.frames = 90;
    }
    // Writes an input file that taps the sample's button once, after one second.
    std::string TapFile() {
        const std::string path = folder / "tap.txt";
        // Taken from the scene's own constant, so the tap follows the button if it is moved.
        const auto [x, y] = kSampleButtonPosition;
        std::ofstream(path) << "# one tap on the button\n"
                            << "1.0 press " << x << " " << y << "\n"
                            << "1.1 release " << x << " " << y << "\n";
        return path;
    }
    json Dump(const std::string& path) { return json::parse(ReadText(path)); }
    // Returns a copy of the first object with this path, or nullopt. Callers that need the object
    // use value(), which throws and so fails the test when it is absent.
    static std::optional<json> Object(const json& dump, const std::string& path) {
        for (const json& o : dump["objects"])
            if (o["path"] == path) return o;
        return std::nullopt;
    }

    TempFolder folder;
    Options options;
};

TEST_F(HeadlessRunTest, ATapOnTheButtonChangesTheGreeting) {
    // The first run has no input file. It shows that the greeting stays as it is without the tap,
    // so the change in the second run is owed to the input.
    options.dumpFile = folder / "untouched.json";
    ASSERT_EQ(RunGame(options), kExitOk);
    EXPECT_EQ(Object(Dump(options.dumpFile), "Greeting").value()["text"], "Tap the button!");

    options.inputFile = TapFile();
    options.dumpFile = folder / "tapped.json";
    ASSERT_EQ(RunGame(options), kExitOk);
    const json dump = Dump(options.dumpFile);
    EXPECT_EQ(dump["scene"], "Sample");
    EXPECT_EQ(Object(dump, "Greeting").value()["text"], "You tapped 1 time");
}

TEST_F(HeadlessRunTest, TheScreenshotHasTheFrameSizeAndShowsTheScene) {
    options.screenshotFile = folder / "shot.png";
    ASSERT_EQ(RunGame(options), kExitOk);
    const auto shot = backends::LoadPng(options.screenshotFile);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 1280);
    EXPECT_EQ(shot->height, 720);
    std::set<std::uint32_t> colours;
    // Every fourth pixel in both directions gives 320 x 180 = 57600 samples. An empty or
    // single-coloured frame would yield far fewer than 50 colours.
    for (int y = 0; y < shot->height; y += 4)
        for (int x = 0; x < shot->width; x += 4) colours.insert(shot->At(x, y));
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(HeadlessRunTest, TheSameSeedAndInputGiveTheSameRun) {
    options.inputFile = TapFile();
    options.seed = 42;
    options.dumpFile = folder / "first.json";
    ASSERT_EQ(RunGame(options), kExitOk);
    options.dumpFile = folder / "second.json";
    ASSERT_EQ(RunGame(options), kExitOk);
    // The dumps are compared as text, so any value in them that differs between the two runs fails
    // the test.
    EXPECT_EQ(ReadText(folder / "first.json"), ReadText(folder / "second.json"));
}

TEST_F(HeadlessRunTest, AMalformedInputLineStopsTheRunBeforeItStarts) {
    const std::string path = folder / "bad.txt";
    std::ofstream(path) << "0 press 0 0\n\n0.5 tap 1 1\n";
    options.inputFile = path;
    options.dumpFile = folder / "dump.json";
    platform::LogCapture log;
    EXPECT_EQ(RunGame(options), kExitBadUsage);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // line begins with the path and line number.
    EXPECT_EQ(log.Lines()[0].rfind(path + ":3: ", 0), 0u) << log.Lines()[0];
    EXPECT_FALSE(std::ifstream(options.dumpFile).good());
}

TEST_F(HeadlessRunTest, AnUnknownSceneIsRefusedWithTheListOfScenes) {
    options.scene = "Nowhere";
    platform::LogCapture log;
    EXPECT_EQ(RunGame(options), kExitBadUsage);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("no scene named 'Nowhere'"), std::string::npos);
    EXPECT_NE(log.Lines()[0].find("Sample"), std::string::npos);
}

// Without its pictures the game would show empty boxes and no Play button; it stops at once
// and says which folder it looked in.
TEST_F(HeadlessRunTest, AMissingOrIncompleteAssetsFolderStopsTheStart) {
    namespace fs = std::filesystem;
    // A copy, so that a picture can be removed without touching the real assets.
    const std::string copy = folder / "assets";
    fs::copy(TINYTILL_ASSET_DIR, copy, fs::copy_options::recursive);
    fs::remove(copy + "/art/menu/background.svg");
    options.scene = "Menu";
    options.screenshotFile = folder / "shot.png";

    // The first folder exists but lacks one picture, the second does not exist at all. Both must
    // stop the start with one log line that names the folder.
    for (const std::string& assets : {copy, folder / "nowhere"}) {
        options.assetDir = assets;
        platform::LogCapture log;
        EXPECT_EQ(RunGame(options), kExitFailed);
        ASSERT_EQ(log.Lines().size(), 1u) << assets;
        EXPECT_NE(log.Lines()[0].find(assets), std::string::npos) << log.Lines()[0];
        EXPECT_FALSE(fs::exists(options.screenshotFile));
    }
    // Once more with the incomplete copy, to check that the message counts the missing pictures
    // and names the one removed above.
    options.assetDir = copy;
    platform::LogCapture log;
    RunGame(options);
    EXPECT_NE(log.Lines()[0].find("1 of "), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("art/menu/background.svg"), std::string::npos) << log.Lines()[0];
}

// One way to limit a run; nullopt stands for an option that was not given.
struct LengthCase {
    const char* name;
    std::optional<long> frames;
    std::optional<double> seconds;
    int expectedFrames;
};

using support::PrintTo;

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HeadlessRunLengthTest : public HeadlessRunTest,
                              public ::testing::WithParamInterface<LengthCase> {};

TEST_P(HeadlessRunLengthTest, EndsAfterTheFramesOrSecondsAskedFor) {
    InstallCountingBot();
    options.autoplay = true;
    // Replaces the fixture's 90 frames even with nullopt; otherwise the cases without a frame
    // count would never reach the seconds or the default.
    options.frames = GetParam().frames;
    options.seconds = GetParam().seconds;
    ASSERT_EQ(RunGame(options), kExitOk);
    EXPECT_EQ(FrameCounter::frames, GetParam().expectedFrames);
}

// Seconds turn into frames at 60 a second: 0.5 gives 30 and 0.25 gives 15. With both limits given
// the earlier one ends the run: 5 frames come before 1.0 second (60 frames), and 0.25 seconds
// before 100 frames.
INSTANTIATE_TEST_SUITE_P(Cases, HeadlessRunLengthTest,
                         ::testing::Values(LengthCase{"Frames", 10, std::nullopt, 10},
                                           LengthCase{"Seconds", std::nullopt, 0.5, 30},
                                           LengthCase{"FramesFirst", 5, 1.0, 5},
                                           LengthCase{"SecondsFirst", 100, 0.25, 15},
                                           LengthCase{"Default", std::nullopt, std::nullopt,
                                                      static_cast<int>(kDefaultHeadlessFrames)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessRunTest, TheGameCanQuitEarly) {
    InstallCountingBot();
    FrameCounter::quitAt = 7;
    options.autoplay = true;
    options.dumpFile = folder / "dump.json";
    ASSERT_EQ(RunGame(options), kExitOk);
    EXPECT_EQ(FrameCounter::frames, 7);
    const json dump = Dump(options.dumpFile);
    EXPECT_TRUE(Object(dump, "Bot").has_value());
    // The dump is still written after an early quit, and its time is that of the 7 frames played,
    // about 0.117 seconds, not the 1.5 seconds asked for.
    EXPECT_NEAR(dump["seconds"].get<double>(), 7 / 60.0, 1e-6) << "the time it really played";
}

TEST_F(HeadlessRunTest, WithoutABotAutoplaySaysSoAndRunsOn) {
    options.autoplay = true;
    options.quiet = false;
    platform::LogCapture log;
    EXPECT_EQ(RunGame(options), kExitOk);
    EXPECT_TRUE(log.Contains("no autoplay bot is available"));
}

TEST_F(HeadlessRunTest, OptionsReachTheServicesTheGameUses) {
    // Each starting value is the opposite of what is expected, or outside the range drawn from, so
    // the test also fails if the factory is never called.
    struct Seen {
        bool adsOn = true;
        bool silent = false;
        int firstRandom = -1;
    } seen;
    SetAutoplayFactory([&](platform::Engine& engine) {
        // A cast to a reference throws if the service is of another type, while the pointer cast
        // for the audio below gives null and leaves silent false.
        auto& ads = dynamic_cast<platform::LocalAdService&>(engine.services().ads());
        seen.adsOn = ads.switchedOn;
        seen.silent = dynamic_cast<platform::SilentAudio*>(&engine.services().audio()) != nullptr;
        seen.firstRandom = engine.random().Range(0, 1000000);
    });
    options.autoplay = true;
    options.noAds = true;
    options.seed = 7;
    // One frame is enough, as the values are read when the factory is called.
    options.frames = 1;
    ASSERT_EQ(RunGame(options), kExitOk);
    EXPECT_FALSE(seen.adsOn);
    EXPECT_TRUE(seen.silent);
    EXPECT_EQ(platform::PersistentDataPath(), folder / "data");
    // A fresh generator with the same seed must give the same first number, which holds only if
    // nothing in the run drew from the engine's generator before the factory did.
    platform::Random seven(7);
    EXPECT_EQ(seen.firstRandom, seven.Range(0, 1000000));
}

TEST_F(HeadlessRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    options.screenshotFile = folder / "no-such-folder/shot.png";
    EXPECT_EQ(RunGame(options), kExitFailed);
}

}  // namespace
