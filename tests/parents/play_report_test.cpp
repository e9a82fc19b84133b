// The report of what the game saw a child do: kept bounded, read back carefully, and filled from
// a level played at the till with the slips a child makes, then read in the parents' corner.

#include "parents/play_report.hpp"
#include "core/save_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/bot/till_bot.hpp"
#include "parents/level_record.hpp"
#include "parents/profiles.hpp"
#include "parents/report_words.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite.hpp"
#include "support/game_driver.hpp"
#include "till/cashier_counter.hpp"

namespace {

TEST(PlayReport, KeepsOneRecordPerLevelAndTheMostFrequentSlips) {
    parents::PlayReport report;
    // Each call stands for one finished try of a level, and the last argument lists the slips made
    // in that try, with repeats counted.
    parents::AddLevelPlay(report, 1, 3, {"key8for3", "key8for3"});
    parents::AddLevelPlay(report, 1, 3, {"drop_notes"});
    parents::AddLevelPlay(report, 2, 1, {});
    // Out of range: no record.
    parents::AddLevelPlay(report, 0, 1, {"dot"});
    // The next test has level 10 recorded, so 11 is the first value past the upper end, as 0 is
    // just below the lower one.
    parents::AddLevelPlay(report, 1, 11, {"dot"});
    ASSERT_EQ(report.levels.size(), 2u);
    // The tally reads category, level, tries, slips: two calls for level 3 make 2 tries, and 2 + 1
    // slips make 3.
    EXPECT_EQ(parents::TallyOf(report, 1, 3), (parents::LevelTally{1, 3, 2, 3}));
    EXPECT_EQ(parents::TallyOf(report, 2, 1), (parents::LevelTally{2, 1, 1, 0}));
    // A level without a record answers with a tally of zero tries, so callers need not look first
    // whether it was played.
    EXPECT_EQ(parents::TallyOf(report, 3, 9).tries, 0);
    ASSERT_EQ(report.slips.front(), (parents::SlipTally{"key8for3", 2}));

    // Many kinds: the table keeps its size, and what goes is the rarest.
    for (int pressed = 0; pressed <= 9; ++pressed)
        for (int due = 1; due <= 9; ++due)
            parents::AddLevelPlay(report, 1, 3, {parents::WrongKeySlip(pressed, due)});
    // The loops make 10 x 9 = 90 calls, pressed equal to due among them, and the table has to end
    // exactly full, not merely under its limit.
    EXPECT_EQ(report.slips.size(), parents::kMaxSlipKinds);
    EXPECT_EQ(report.slips.front().what, "key8for3");
    // Two from the first call and one more when the loops reach pressed 8, due 3. A slip that is
    // already in the table must go on counting while rarer ones are pushed out around it.
    EXPECT_EQ(report.slips.front().count, 3);
    // Measured with the slip table full, so the limit on kinds and the limit on bytes have to fit
    // each other.
    EXPECT_LE(parents::ReportToJson(report).size(), parents::kMaxReportBytes);
}

TEST(PlayReport, ReadsBackWhatItWroteAndLeavesOutWhatIsNotUsable) {
    parents::PlayReport report;
    // Category 3 and level 10 are the highest values used with success here; category 4 below and
    // level 11 above are turned down.
    parents::AddLevelPlay(report, 3, 10, {"drop_bill", "plus"});
    EXPECT_EQ(parents::ParseReport(parents::ReportToJson(report)), report);

    struct Case {
        const char* text;
        std::size_t levels, slips;
    };
    // Each row gives a text and how many levels and slips must survive it. Unusable entries are
    // dropped one by one: of the four slips in the last row the odd name and the zero count go,
    // and the two "dot" entries leave one. A repeated level leaves one record too.
    for (const Case& c : {
             Case{"not json", 0, 0},
             Case{"[]", 0, 0},
             Case{R"({"levels":[{"category":4,"level":1,"tries":1,"slips":0}]})", 0, 0},
             Case{R"({"levels":[{"category":1,"level":1,"tries":-1,"slips":0}]})", 0, 0},
             Case{R"({"levels":[{"category":1,"level":1,"tries":"2","slips":0}]})", 0, 0},
             Case{R"({"levels":[{"category":1,"level":1,"tries":1,"slips":0},
                              {"category":1,"level":1,"tries":5,"slips":5}]})",
                  1, 0},
             Case{R"({"slips":[{"what":"../x","count":2},{"what":"dot","count":0},
                             {"what":"dot","count":2},{"what":"dot","count":3}]})",
                  0, 1},
         }) {
        // Text that is not JSON, or JSON that is not an object, must come back as an empty report
        // and not as an error.
        const parents::PlayReport read = parents::ParseReport(c.text);
        EXPECT_EQ(read.levels.size(), c.levels) << c.text;
        EXPECT_EQ(read.slips.size(), c.slips) << c.text;
    }
}

TEST(PlayReport, AdviceFollowsTheSlipThatCameMost) {
    struct Case {
        std::vector<std::string> slips;
        const char* advice;
    };
    // How far the wrong key lies from the right one decides the advice: 8 for 7 is one step too
    // far, so the child counts on from 7 - 1 = 6, while 8 for 3 is a key not found. A try without
    // slips has its own sentence.
    for (const Case& c : {Case{{}, "Few slips: try the next level together"},
                          Case{{"key8for7", "key8for7"}, "Practise counting on from 6"},
                          Case{{"key8for3", "key8for3"}, "Practise finding 3 on the keys"},
                          Case{{"drop_notes", "drop_notes"}, "Practise dragging all the way in"},
                          Case{{"plus", "clear"}, "Practise keying the price, then +"}}) {
        parents::PlayReport report;
        parents::AddLevelPlay(report, 1, 1, c.slips);
        EXPECT_EQ(parents::AdviceFor(report), c.advice);
    }
    // A report with no tries must be told apart from one with tries but no slips, so the slip
    // table alone can't decide this.
    EXPECT_EQ(parents::AdviceFor({}), "Nothing played yet");
}

// A sloppy first level at the till: the bot plays, but where the price key pulses first it
// presses 8 twice (7 when the price is 8), and one of the customer's notes is let go beside the
// money box. The corner then reads it all back.
TEST(PlayReport, ASloppyLevelAtTheTillIsReadInTheCorner) {
    ChooseLevel(1, 1, 2);
    GameDriver game;
    // Seeded before the scene loads, so that draws made while loading repeat from run to run as
    // well.
    game.engine().random().Seed(3);
    game.Load("CashierCounter");
    TillBot& bot = TillBot::Attach(game.engine());

    int wrongKeys = 0, due = 0, wrong = 0;
    // This rule goes ahead of the others. Returning true means it acted, false leaves the turn to
    // the next rule. It holds the test's locals by reference, so they must live as long as the bot
    // runs.
    bot.AddRuleFirst({"presses a wrong key", [&](TillBot& b) {
                          if (wrongKeys >= 2) return false;
                          for (int d = 1; d <= 9; ++d) {
                              platform::GameObject* key = b.FindShown("key" + std::to_string(d));
                              if (!Pulses(key)) continue;
                              // Only the latest pair is remembered, yet the corner is expected to
                              // show it "2 times", so both wrong presses have to happen at the
                              // same price digit.
                              due = d;
                              wrong = d == 8 ? 7 : 8;
                              platform::GameObject* other =
                                  b.FindShown("key" + std::to_string(wrong));
                              // Leaving before the count goes up keeps this from using one of the
                              // two slips; the rule tries again on a later turn.
                              if (!other) return false;
                              ++wrongKeys;
                              b.Tap(platform::TouchPointOf(*other));
                              return true;
                          }
                          return false;
                      }});
    bool dropped = false;
    bot.AddRuleFirst({"lets a note go beside the box", [&](TillBot& b) {
                          if (dropped || !b.IsShown("HandMoneyToBankIndication")) return false;
                          const auto notes = game.CustomerNotes();
                          if (notes.empty()) return false;
                          const platform::Vec2 from = platform::TouchPointOf(*notes.back());
                          // Set only once a note is there to drag, so an empty hand does not end
                          // the rule before its single drop.
                          dropped = true;
                          b.Drag(from, {from.x, from.y + 2.5f});
                          return true;
                      }});
    const std::string reportFile = game.dataFolder() + "/report.json";
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("WinDialog"); }, 150))
        << "stuck after '" << bot.lastRule() << "'";
    SaveWriter::Files().Flush();  // the report is written off the frame
    ASSERT_TRUE(std::filesystem::exists(reportFile));
    ASSERT_TRUE(dropped);
    // Taken before the corner loads, to compare the level's own count with the one that went
    // through the file.
    const int slips = CashierCounter::SlipsInLevel;
    // Otherwise the bot's rules could go on tapping while the corner is being read.
    bot.SetEnabled(false);

    parents::Profile first = parents::CurrentProfile();
    const parents::PlayReport report = parents::LoadReport(first);
    EXPECT_EQ(parents::TallyOf(report, 1, 1), (parents::LevelTally{1, 1, 1, slips}));
    // Two wrong keys and one dropped note make three; more is allowed, since only these three are
    // forced.
    EXPECT_GE(slips, 3);

    game.Load("ParentsCorner");
    const std::string keySlip = "Presses " + std::to_string(wrong) + " for " + std::to_string(due);
    EXPECT_EQ(game.Label("SlipSentence0"), keySlip);
    EXPECT_EQ(game.Label("SlipCount0"), "2 times");
    EXPECT_EQ(game.Label("SlipSentence1"), "Drops notes beside the box");
    EXPECT_EQ(game.Label("SlipCount1"), "1 time");
    // The advice depends on which digit the seed brought up, so it is worked out from the report
    // that was read instead of being written here.
    EXPECT_EQ(game.Label("Advice"), parents::AdviceFor(report));
    EXPECT_EQ(game.Label("LevelsPlayed"), "1 level played");
    // Three slips in one try: level 1's key is red.
    EXPECT_EQ(game.ShownObject("CornerPlates/Level1_1").Get<platform::Sprite>()->tint.g,
              slips >= 3 ? 130 : 210);
}

}  // namespace
