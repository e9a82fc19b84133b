/*
 * Checks how lines of timed pointer steps are parsed and how the steps are then played into an
 * engine. A parsed script holds either its steps in time order or an error that points at the bad
 * line. ReadInputScript does the same for a file and puts its path in the error. The playback test
 * drives an engine by hand, sending the steps that are due before each frame.
 */
#include "app/backends/input_script.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "platform/engine.hpp"
#include "support/row_printer.hpp"
#include "support/temp_folder.hpp"

using namespace app;
using Kind = platform::PointerInput::Kind;

namespace {

TEST(InputScriptTest, ReadsStepsSkippingBlankLinesAndComments) {
    // The text mixes what a hand-written file may contain: an indented comment, a tab between
    // fields, a Windows line ending and a last line without a newline.
    const InputScript script = ParseInputScript(
        "# tap the bag\n"
        "\n"
        "0.5 press 1.25 -2\n"
        "   # indented comment\n"
        "0.6\tmove 2 -2.5\r\n"
        "0.75 release 2 -2.5");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_DOUBLE_EQ(script.steps[0].seconds, 0.5);
    EXPECT_EQ(script.steps[0].kind, Kind::Press);
    EXPECT_FLOAT_EQ(script.steps[0].world.x, 1.25f);
    EXPECT_FLOAT_EQ(script.steps[0].world.y, -2);
    EXPECT_EQ(script.steps[1].kind, Kind::Move);
    EXPECT_EQ(script.steps[2].kind, Kind::Release);
    EXPECT_FLOAT_EQ(script.steps[2].world.y, -2.5f);
}

// Two fingers down at once: a thumb resting as touch 1 while touch 2 taps.
TEST(InputScriptTest, AFifthFieldNamesTheTouchAndWithoutItTheTouchIsZero) {
    const InputScript script =
        ParseInputScript("0 press -8 0 1\n0.1 press 2 2 2\n0.2 release 2 2 2\n0.3 move 1 1\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_EQ(script.steps[0].touch, 1);
    EXPECT_EQ(script.steps[1].touch, 2);
    EXPECT_EQ(script.steps[2].touch, 2);
    // The last line has only four fields, so it falls back to touch 0 even though touches 1 and 2
    // were named before it.
    EXPECT_EQ(script.steps[3].touch, 0);
}

TEST(InputScriptTest, StepsAreOrderedByTimeAndSameTimesKeepTheirOrder) {
    // The release is written first but comes last by its time. The two steps at time 0 must stay
    // as written, or the move would arrive before its press.
    const InputScript script = ParseInputScript("1 release 0 0\n0 press 0 0\n0 move 1 1\n");
    ASSERT_TRUE(script.ok());
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].kind, Kind::Press);
    EXPECT_EQ(script.steps[1].kind, Kind::Move);
    EXPECT_EQ(script.steps[2].kind, Kind::Release);
}

struct BadLine {
    const char* name;
    const char* line;
};

using support::PrintTo;

class InputScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLineTest, IsRejectedWithItsLineNumber) {
    // The bad line is always the fourth, after a comment, a step and a blank line, so the number
    // in the error shows that skipped lines are counted.
    const std::string text =
        "# header\n0 press 1 1\n\n" + std::string(GetParam().line) + "\n2 release 1 1\n";
    const InputScript script = ParseInputScript(text);
    EXPECT_FALSE(script.ok());
    EXPECT_EQ(script.error.rfind("line 4: ", 0), 0u) << script.error;
    // The good lines around the bad one are dropped as well, so a script with an error never plays
    // in part.
    EXPECT_TRUE(script.steps.empty());
}

// Each row breaks one rule. Some numbers parse well and are refused for their size: 1e300 is a
// finite double but too large for a float, while -2e6 would fit a float and still lies outside the
// allowed positions.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptBadLineTest,
    ::testing::Values(
        BadLine{"TooFewFields", "1 press 2"}, BadLine{"TooManyFields", "1 press 2 3 4 5"},
        BadLine{"TouchNotWhole", "1 press 2 3 1.5"}, BadLine{"TouchTooLarge", "1 press 2 3 100"},
        BadLine{"UnknownKind", "1 click 2 3"}, BadLine{"TimeNotANumber", "soon press 2 3"},
        BadLine{"NegativeTime", "-1 press 2 3"}, BadLine{"PositionNotANumber", "1 press 2 x"},
        BadLine{"TrailingGarbage", "1 press 2 3y"}, BadLine{"NotFinite", "1 press inf 3"},
        BadLine{"TooLarge", "1 press 1e300 3"}, BadLine{"FarOutside", "1 press 0 -2e6"},
        BadLine{"LaterThanTheLongestRun", "1e8 press 0 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line of a huge file that is all one word must not end up whole in the log.
TEST(InputScriptTest, AHugeFieldIsQuotedShort) {
    const std::string huge(100000, '7');
    // The huge word takes the place of each of the four fields in turn, since each may be quoted
    // by its own error message.
    for (const std::string& line : {huge + " press 0 0", "0 " + huge + " 0 0",
                                    "0 press " + huge + " 0", "0 press 0 " + huge}) {
        const InputScript script = ParseInputScript(line);
        EXPECT_FALSE(script.ok());
        // The message must stay short, yet still show the start of the word and its full length.
        EXPECT_LT(script.error.size(), 160u) << script.error;
        EXPECT_NE(script.error.find("'7777777"), std::string::npos) << script.error;
        EXPECT_NE(script.error.find("(100000 characters)"), std::string::npos) << script.error;
    }
}

TEST(InputScriptTest, AFileNamesItselfAndTheLineInTheError) {
    TempFolder folder;
    const std::string path = folder / "moves.txt";
    std::ofstream(path) << "0 press 0 0\n0.5 prss 0 0\n";
    const InputScript script = ReadInputScript(path);
    EXPECT_EQ(script.error.rfind(path + ":2: ", 0), 0u) << script.error;
}

TEST(InputScriptTest, AMissingFileIsAnError) {
    TempFolder folder;
    const InputScript script = ReadInputScript(folder / "none.txt");
    EXPECT_FALSE(script.ok());
    EXPECT_NE(script.error.find("none.txt"), std::string::npos);
}

// Steps reach the pointer in the first frame whose time reaches them.
TEST(InputPlaybackTest, SendsEachStepAtTheFrameWhoseTimeFirstReachesIt) {
    const InputScript script = ParseInputScript("0 press 1 0\n0.05 move 2 0\n0.051 release 3 0\n");
    ASSERT_TRUE(script.ok());
    InputPlayback playback(script.steps);
    platform::Engine engine;
    // The frames end at about 0.017, 0.033, 0.05 and 0.067 seconds. The press at 0 is due in frame
    // 1, the move at 0.05 in frame 3, and the release at 0.051 just misses that frame and waits
    // for frame 4.
    const float step = 1 / 60.f;
    std::vector<int> heldAfterFrame;
    std::vector<float> xAfterFrame;
    for (int frame = 1; frame <= 4; ++frame) {
        // The engine's clock still shows the end of the previous frame, so the step is added to
        // get the time this frame reaches. Without it each step after the start would come a frame
        // late. Sending must come before Frame, which takes the input in.
        playback.SendDue(engine.time().unscaledTime + step, engine.pointer());
        engine.Frame(step);
        heldAfterFrame.push_back(engine.pointer().held());
        xAfterFrame.push_back(engine.pointer().worldPosition().x);
    }
    // The pointer is held through frame 3 and let go in frame 4. Its position changes only when a
    // step arrives, so frame 2 repeats the x of frame 1.
    EXPECT_EQ(heldAfterFrame, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(xAfterFrame, (std::vector<float>{1, 1, 2, 3}));
    EXPECT_TRUE(playback.finished());
}

}  // namespace
