#include "parents/grown_up_gate.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/settings.hpp"
#include "parents/game_settings.hpp"
#include "parents/gate_puzzle.hpp"
#include "parents/gate_tile.hpp"
#include "platform/text_label.hpp"
#include "support/gate_hands.hpp"
#include "support/menu_scenes.hpp"

namespace {

TEST(GatePuzzle, EveryQuestionHasExactlyOneAnswerAmongDifferentNumbers) {
    platform::Random random(7);
    std::set<int> sums;
    std::set<int> answerTiles;
    for (int question = 0; question < 2000; ++question) {
        const parents::GatePuzzle p = parents::MakeGatePuzzle(random);
        sums.insert(p.sum);
        const std::set<int> distinct(p.numbers.begin(), p.numbers.end());
        ASSERT_EQ(distinct.size(), p.numbers.size()) << "question " << question;
        ASSERT_GE(*distinct.begin(), 1);
        ASSERT_LE(*distinct.rbegin(), 20);
        int answers = 0;
        for (int a = 0; a < parents::GatePuzzle::kTiles; ++a) {
            EXPECT_FALSE(p.IsAnswer(a, a));
            for (int b = a + 1; b < parents::GatePuzzle::kTiles; ++b)
                if (p.IsAnswer(a, b)) {
                    ++answers;
                    EXPECT_TRUE(p.IsAnswer(b, a));
                    answerTiles.insert(a);
                }
        }
        ASSERT_EQ(answers, 1) << "question " << question << " sum " << p.sum;
    }
    // Every sum is asked, and the answer lies anywhere on the board.
    EXPECT_EQ(sums, (std::set<int>{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(answerTiles.size(), parents::GatePuzzle::kTiles - 1u);
}

// The gate in the main menu, in front of the rate button (given an address) and the parents'
// corner.
class GateOnTheMenu : public menus_test::MenuScenes {
protected:
    GateOnTheMenu() {
        parents::ResetCurrentSettings();
        GameSettings::SetStoreAddress("https://store.example/tiny-till");
        engine.RegisterScene("ParentsCorner", [](platform::Scene& s) { s.Create("corner"); });
        engine.services().SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Load("Menu");
    }
    ~GateOnTheMenu() override {
        GameSettings::SetStoreAddress("");
        parents::ResetCurrentSettings();
    }
    GrownUpGate* Gate() { return gate_hands::OpenGate(engine); }
    std::vector<int> AnswerTiles() {
        std::vector<int> answer;
        for (int t = 0; t < parents::GatePuzzle::kTiles; ++t)
            if (Gate()->puzzle().IsPartOfAnswer(t)) answer.push_back(t);
        return answer;
    }
    platform::Vec2 TilePlace(int tile) { return platform::TouchPointOf(*Gate()->tiles[tile]); }

    std::vector<std::string> opened;
};

TEST_F(GateOnTheMenu, ShowsTheSumAndTwelveNumbersAsDigits) {
    Tap("ParentsBtn");
    ASSERT_NE(Gate(), nullptr);
    const parents::GatePuzzle& puzzle = Gate()->puzzle();
    EXPECT_EQ(ShownObject("GateQuestion").Get<platform::TextLabel>()->text(),
              "Hold the two numbers that make " + std::to_string(puzzle.sum));
    for (int t = 0; t < parents::GatePuzzle::kTiles; ++t)
        EXPECT_EQ(Gate()->tiles[t]->GetInChildren<platform::TextLabel>()->text(),
                  std::to_string(puzzle.numbers[t]));
    EXPECT_EQ(engine.sceneName(), "Menu");
}

TEST_F(GateOnTheMenu, AGrownUpPassesTwoQuestionsAndReachesTheParentsCorner) {
    Tap("ParentsBtn");
    ASSERT_NE(Gate(), nullptr);
    const std::vector<int> answer = AnswerTiles();
    ASSERT_EQ(answer.size(), 2u);
    gate_hands::HoldAt(engine, TilePlace(answer[0]), 0.9);
    gate_hands::HoldAt(engine, TilePlace(answer[1]), 0.9);
    // The first question is answered: its star shines and a new question is asked.
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->round(), 1);
    EXPECT_NE(engine.Find("GateRoundDone0"), nullptr);
    EXPECT_EQ(engine.Find("GateRoundDone1"), nullptr);
    ASSERT_TRUE(gate_hands::PassGate(engine));
    engine.Frame(kFrame);
    EXPECT_EQ(engine.sceneName(), "ParentsCorner");
}

TEST_F(GateOnTheMenu, QuickTapsOnTheRightNumbersChooseNothing) {
    Tap("ParentsBtn");
    for (int tile : AnswerTiles()) Tap(TilePlace(tile));
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->round(), 0);
    // Held, but not for as long as it takes.
    for (int tile : AnswerTiles()) gate_hands::HoldAt(engine, TilePlace(tile), 0.5);
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->round(), 0);
    // ... and the board still takes the real answer afterwards.
    ASSERT_TRUE(gate_hands::PassGate(engine));
    engine.Frame(kFrame);
    EXPECT_EQ(engine.sceneName(), "ParentsCorner");
}

// A number is chosen by a finger held on it: one that slides off its tile and stays down
// elsewhere chooses nothing, and a number already chosen takes no second hold.
TEST_F(GateOnTheMenu, OnlyAFingerHeldOnItChoosesANumberAndOnlyOnce) {
    Tap("ParentsBtn");
    std::vector<int> answer = AnswerTiles();
    engine.pointer().Press(TilePlace(answer[0]));
    engine.Frame(kFrame);
    engine.pointer().Move({-8.5f, -4.5f});  // off the board, the finger still down
    RunSeconds(1.5);
    engine.pointer().Release({-8.5f, -4.5f});
    RunFrames(2);
    gate_hands::HoldAt(engine, TilePlace(answer[1]), 0.9);
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->round(), 0) << "the number slid off was not chosen";
    const platform::GameObject* fill = Gate()->tiles[answer[1]]->Get<GateTile>()->fill.get();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->localScale().x, 1) << "the chosen number stays filled once let go";
    gate_hands::HoldAt(engine, TilePlace(answer[1]), 0.9);
    ASSERT_NE(Gate(), nullptr) << "a chosen number held again does not close the gate";
    EXPECT_EQ(Gate()->round(), 0);
    gate_hands::HoldAt(engine, TilePlace(answer[0]), 0.9);
    ASSERT_NE(Gate(), nullptr);
    EXPECT_EQ(Gate()->round(), 1) << "the two numbers answer the question";
}

// Whichever way the gate is left without the answer, the menu is as it was.
TEST_F(GateOnTheMenu, AWrongNumberOrTheCrossReturnsToTheGame) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"a wrong first number", [&] { gate_hands::FailGate(engine); }},
        {"a right number, then a wrong one",
         [&] {
             const std::vector<int> answer = AnswerTiles();
             gate_hands::HoldAt(engine, TilePlace(answer[0]), 0.9);
             // Any tile but the partner: here the first again is already chosen, so another.
             for (int t = 0; t < parents::GatePuzzle::kTiles; ++t)
                 if (t != answer[0] && t != answer[1]) {
                     gate_hands::HoldAt(engine, TilePlace(t), 0.9);
                     break;
                 }
         }},
        {"a wrong number in the second question",
         [&] {
             const std::vector<int> answer = AnswerTiles();
             for (int t : answer) gate_hands::HoldAt(engine, TilePlace(t), 0.9);
             gate_hands::FailGate(engine);
         }},
        {"the cross", [&] { Tap("CloseGate"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap("RateUsBtn");
        ASSERT_NE(Gate(), nullptr);
        c.leave();
        EXPECT_EQ(Gate(), nullptr);
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(engine.sceneName(), "Menu");
        EXPECT_NE(engine.Find("PlayBtn"), nullptr);
    }
    // After all that, the next try starts from the first question.
    Tap("RateUsBtn");
    EXPECT_EQ(Gate()->round(), 0);
}

// A child pressing anywhere, quick taps and long holds, and going back to the gated buttons
// again and again, never reaches the store page or the parents' corner.
TEST_F(GateOnTheMenu, TenThousandRandomPressesNeverPassIt) {
    std::mt19937 monkey(20261224);
    std::uniform_real_distribution<float> x(-8.8f, 8.8f), y(-4.9f, 4.9f);
    std::uniform_int_distribution<int> quickFrames(1, 8), holdFrames(9, 90), percent(0, 99);
    int gateOpenings = 0;
    int tilesChosen = 0;
    for (int press = 0; press < 10000; ++press) {
        if (engine.sceneName() != "Menu") {
            ASSERT_NE(engine.sceneName(), "ParentsCorner") << "after " << press << " presses";
            Load("Menu");  // the child found the way to the levels; back to the menu
        }
        platform::Vec2 at{x(monkey), y(monkey)};
        const bool gateOpen = Gate() != nullptr;
        // A child who loves those two buttons goes back to them half the time.
        if (!gateOpen && percent(monkey) < 50)
            if (auto* loved = engine.Find(percent(monkey) < 50 ? "RateUsBtn" : "ParentsBtn"))
                at = WorldXY(*loved);
        gateOpenings += !gateOpen;
        const int frames = percent(monkey) < 60 ? quickFrames(monkey) : holdFrames(monkey);
        engine.pointer().Press(at);
        for (int f = 0; f < frames; ++f) engine.Frame(kFrame);
        engine.pointer().Release(at);
        engine.Frame(kFrame);
        if (GrownUpGate* gate = Gate())
            for (const auto& tile : gate->tiles) tilesChosen += tile->Get<GateTile>()->chosen();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(engine.sceneName(), "ParentsCorner");
    // The monkey really was at the gate, and really chose numbers there.
    EXPECT_GT(gateOpenings, 500);
    EXPECT_GT(tilesChosen, 100);
    std::printf("monkey: gate opened %d times, %d numbers chosen\n", gateOpenings, tilesChosen);
}

}  // namespace
