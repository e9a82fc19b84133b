/*
 * Runs the real parser on made-up arguments and looks at both its result and its words on standard
 * error. One test takes values at the edges of the allowed ranges; a table of mistakes checks the
 * exit code and the message.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/backends/run_game.hpp"
#include "support/row_printer.hpp"

// The program's command line: what it takes, and the mistakes it refuses before anything runs.

namespace {

using support::PrintTo;

struct Parsed {
    app::ParsedCommandLine result;
    std::string said;  // what went to standard error
};

// The program name goes in first, where argv[0] is expected. The pointers in argv lead into args,
// so args must not change after they are taken.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tinytill");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    Parsed parsed{app::ParseCommandLine(static_cast<int>(argv.size()), argv.data()), {}};
    parsed.said = ::testing::internal::GetCapturedStderr();
    return parsed;
}

// An empty exitCode means the arguments were accepted. The seed is 2^64 - 1, the largest 64-bit
// value.
TEST(CommandLine, TakesNumbersAtTheEndsOfTheirRanges) {
    const Parsed p = Parse({"--seed", "18446744073709551615", "--frames", "1000000000", "--seconds",
                            "10000000", "--headless"});
    ASSERT_FALSE(p.result.exitCode) << p.said;
    EXPECT_EQ(p.result.options.seed, UINT64_MAX);
    EXPECT_EQ(p.result.options.frames, app::kMaxFrames);
    EXPECT_EQ(p.result.options.seconds, 1e7);

    const Parsed low = Parse({"--seed", "0", "--frames", "1", "--seconds", "0.02"});
    ASSERT_FALSE(low.result.exitCode) << low.said;
    EXPECT_EQ(low.result.options.seed, 0u);
    EXPECT_EQ(low.result.options.frames, 1);
}

struct BadArguments {
    const char* name;
    std::vector<std::string> args;
    const char* told;  // a part of the message
};

class CommandLineMistake : public ::testing::TestWithParam<BadArguments> {};

// The length limit matters for the huge arguments: a message that repeated all 100000 characters
// would fail it.
TEST_P(CommandLineMistake, IsRefusedWithAShortClearMessage) {
    const Parsed p = Parse(GetParam().args);
    ASSERT_TRUE(p.result.exitCode);
    EXPECT_EQ(*p.result.exitCode, app::kExitBadUsage);
    EXPECT_NE(p.said.find(GetParam().told), std::string::npos) << p.said;
    EXPECT_LT(p.said.size(), 300u) << p.said;
}

const std::string kHuge(100000, '9');

// SeedTooLarge and FramesTooMany lie just one above the largest accepted values. The words inf and
// nan are read as numbers by the standard floating-point parsers, and nan makes every ordering
// comparison false, so a range check has to be written with it in mind. The names become part of
// the test names, where GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineMistake,
    ::testing::Values(
        BadArguments{"NegativeSeed", {"--seed", "-5"}, "--seed must be a whole number"},
        BadArguments{"SeedTooLarge", {"--seed", "18446744073709551616"}, "not '1844674"},
        BadArguments{"SeedNotANumber", {"--seed", "abc"}, "not 'abc'"},
        BadArguments{"FramesTooMany", {"--frames", "1000000001"}, "from 1 to 1000000000"},
        BadArguments{"FramesHuge", {"--frames", kHuge}, "(100000 characters)"},
        BadArguments{"FramesAsAPower", {"--frames", "1e300"}, "not '1e300'"},
        BadArguments{"FramesNone", {"--frames", "0"}, "--frames must be"},
        BadArguments{"SecondsTooLarge", {"--seconds", "1e300"}, "--seconds must be"},
        BadArguments{"SecondsInfinite", {"--seconds", "inf"}, "not 'inf'"},
        BadArguments{"SecondsNotANumber", {"--seconds", "nan"}, "not 'nan'"},
        BadArguments{"SecondsNegative", {"--seconds", "-1"}, "--seconds must be"},
        BadArguments{"UnknownOption", {"--" + kHuge}, "..."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
