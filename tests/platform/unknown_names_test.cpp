/*
 * Checks that a message or delayed call whose name no script on the object handles is reported
 * once, with the object's path and its scene. The fixture loads a small scene, and the tests send
 * names to its objects, then compare the reports taken with TakeReportedUnknownNames against the
 * captured log. Taking the reports empties the list but does not make a known pair new again; only
 * ForgetReportedUnknownNames does that. The last test stands apart and checks which engine counts
 * as current when several are alive.
 */
#include "platform/unknown_names.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/script.hpp"
#include "support/engine_fixture.hpp"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

class Bell : public Cloneable<Bell, Script> {
public:
    int rung = 0;
    const char* TypeName() const override { return "Bell"; }

protected:
    void Messages(MessageTable& t) override {
        t.On("Ring", [this] { ++rung; });
    }
};

// The second script on the till. Its handler does nothing, since it need only exist for "Light" to
// count as answered by a script other than the first.
class Lamp : public Cloneable<Lamp, Script> {
public:
    const char* TypeName() const override { return "Lamp"; }

protected:
    void Messages(MessageTable& t) override {
        t.On("Light", [] {});
    }
};

class UnknownNames : public EngineTest {
protected:
    UnknownNames() {
        SetLogToStderr(false);
        Load(
            [](Scene& s) {
                GameObject& shop = s.Create("Shop");
                GameObject& till = s.Create("Till");
                // Gives the till a parent, so the reports have to show the whole path, Shop/Till,
                // and not just the object's own name.
                till.SetParent(&shop);
                till.Add<Bell>();
                till.Add<Lamp>();
                s.Create("Plain");
            },
            "Counter");
        RunFrames(1);
    }
    GameObject& Till() { return Object("Till"); }
    // Members are built before the constructor body, so this already exists while the scene loads.
    // The tests compare the whole log, so an unrelated line in it would fail them.
    LogCapture log;
};

struct MessageCase {
    const char* name;
    const char* object;
    const char* message;
    // Expected both as the taken reports and as the log lines; empty means the message must pass
    // in silence.
    Lines reported;
};

class UnknownMessage : public UnknownNames, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(UnknownMessage, IsReportedWithItsSceneObjectAndName) {
    SendMessage(&Object(GetParam().object), GetParam().message);
    EXPECT_EQ(TakeReportedUnknownNames(), GetParam().reported);
    EXPECT_EQ(log.Lines(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Messages, UnknownMessage,
                         ::testing::Values(
                             // One of the object's scripts answers: nothing to report.
                             MessageCase{"AnsweredByTheFirstScript", "Till", "Ring", {}},
                             MessageCase{"AnsweredByTheSecondScript", "Till", "Light", {}},
                             MessageCase{
                                 "NoScriptAnswers",
                                 "Till",
                                 "Rnig",
                                 {"unknown message \"Rnig\" for Shop/Till in scene Counter"}},
                             MessageCase{"ObjectWithoutScripts",
                                         "Plain",
                                         "Ring",
                                         {"unknown message \"Ring\" for Plain in scene Counter"}},
                             // A button with no message says nothing on purpose.
                             MessageCase{"EmptyName", "Till", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnknownNames, AreLoggedOnceForEachObjectAndName) {
    // Three sends to the same object give one line. The same wrong name sent to another object is
    // a new pair and gets its own line, in the order of sending.
    for (int i = 0; i < 3; ++i) SendMessage(&Till(), "Rnig");
    SendMessage(&Object("Plain"), "Rnig");
    EXPECT_EQ(TakeReportedUnknownNames(),
              (Lines{"unknown message \"Rnig\" for Shop/Till in scene Counter",
                     "unknown message \"Rnig\" for Plain in scene Counter"}));
    EXPECT_EQ(log.Lines().size(), 2u);

    // A new game (or test) hears of it again.
    ForgetReportedUnknownNames();
    // The same object and name as before. Without the forgetting above, this send would add no
    // report.
    SendMessage(&Till(), "Rnig");
    EXPECT_EQ(TakeReportedUnknownNames().size(), 1u);
}

TEST_F(UnknownNames, ADelayedCallIsCheckedWhenItIsAskedFor) {
    Bell& bell = *Till().Get<Bell>();
    bell.Invoke("Ring", 0.5);
    bell.Invoke("Rign", 0.5);
    EXPECT_EQ(TakeReportedUnknownNames(),
              Lines{"unknown delayed call \"Rign\" for Shop/Till in scene Counter"})
        << "reported at once, not half a second later";
    // Forty frames must outlast the 0.5 s delay, which holds for any frame step above 12.5 ms.
    RunFrames(40);
    EXPECT_EQ(bell.rung, 1);
    EXPECT_TRUE(TakeReportedUnknownNames().empty()) << "and only once";
}

// Engines of tests and tools may end in any order; the current one is always the newest alive.
TEST(CurrentEngine, IsTheNewestAliveWhateverOrderEnginesEnd) {
    // Holds only if no engine is left alive by an earlier test. This is also why the test does not
    // use the fixture, which keeps an engine of its own.
    EXPECT_FALSE(Engine::HasCurrent());
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    EXPECT_EQ(&Engine::Current(), second.get());
    first.reset();
    EXPECT_EQ(&Engine::Current(), second.get());
    auto third = std::make_unique<Engine>();
    // Ending the newest must fall back to the second engine, passing over the first, which has
    // already gone.
    third.reset();
    EXPECT_EQ(&Engine::Current(), second.get());
    second.reset();
    EXPECT_FALSE(Engine::HasCurrent());
}

}  // namespace
