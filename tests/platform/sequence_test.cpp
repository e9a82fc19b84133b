/*
 * Steps a real engine in fixed 1/60 s frames to check how script sequences and delayed calls
 * start, wait and end. The fixture loads a scene with one object carrying a Waiter and runs one
 * frame. A test then starts a sequence or call, moves time on with RunSeconds, and reads the marks
 * and counters the Waiter has gathered. The tests vary the time scale, the object being switched
 * on or off, and the loaded scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.hpp"
#include "platform/script.hpp"

using namespace platform;

namespace {

constexpr float kStep = 1 / 60.f;

// A script whose sequence notes the scaled time at each of its steps.
class Waiter : public Cloneable<Waiter, Script> {
public:
    std::vector<double> marks;
    int frameSteps = 0;
    int invoked = 0;

    Sequence WaitTwice() {
        marks.push_back(Now());
        co_await WaitSeconds{1.0};
        marks.push_back(Now());
        co_await WaitSeconds{0.5};
        marks.push_back(Now());
    }
    Sequence CountFrames() {
        for (;;) {
            ++frameSteps;
            co_await NextFrame{};
        }
    }
    Sequence SwitchSelfOff() {
        co_await WaitSeconds{0.1};
        gameObject().SetActive(false);
        marks.push_back(-1);  // still runs to its end after switching off
    }
    const char* TypeName() const override { return "Waiter"; }

protected:
    void Messages(MessageTable& t) override {
        t.On("Ping", [this] { ++invoked; });
        // The handler only hands back the sequence. Receiving the message is what starts it, as
        // the running count of 1 in the messages test shows.
        t.OnSequence("WaitTwice", [this] { return WaitTwice(); });
    }

private:
    double Now() const { return engine().time().scaledTime; }
};

class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() {
        engine.RegisterScene("S", [](Scene& s) { s.Create("w").Add<Waiter>(); });
        engine.RegisterScene("Other", [](Scene&) {});
        engine.LoadSceneNow("S");
        engine.Frame(kStep);
    }
    // Looked up afresh on each call. Use it only while scene S is loaded: Other creates no
    // objects, so roots()[0] would have nothing to refer to.
    Waiter& waiter() { return *engine.scene().roots()[0]->Get<Waiter>(); }
    void RunSeconds(double seconds) {
        // Rounds to the nearest whole frame: 0.99 s is 59.4 frames and runs 59, 0.02 s is 1.2 and
        // runs 1.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) engine.Frame(kStep);
    }
    Engine engine;
};

TEST_F(SequenceTest, RunsAtOnceToItsFirstWaitThenWaitsScaledSeconds) {
    waiter().StartSequence(waiter().WaitTwice());
    ASSERT_EQ(waiter().marks.size(), 1u);
    RunSeconds(0.99);
    EXPECT_EQ(waiter().marks.size(), 1u);
    // The 59 frames so far make about 0.98 s. This single frame is the 60th and brings the total
    // to 1.0 s, so the wait must end exactly here.
    RunSeconds(0.02);
    ASSERT_EQ(waiter().marks.size(), 2u);
    EXPECT_NEAR(waiter().marks[1] - waiter().marks[0], 1.0, kStep);
    RunSeconds(0.5);
    ASSERT_EQ(waiter().marks.size(), 3u);
}

TEST_F(SequenceTest, WaitsAreFrozenAtTimeScaleZero) {
    waiter().StartSequence(waiter().WaitTwice());
    engine.SetTimeScale(0);
    RunSeconds(5);
    EXPECT_EQ(waiter().marks.size(), 1u);
    engine.SetTimeScale(1);
    // The 300 frames at scale zero must count for nothing, so the full second is still to wait. 61
    // frames cover it but not the further 0.5 s, hence two marks and not three.
    RunSeconds(1.02);
    EXPECT_EQ(waiter().marks.size(), 2u);
}

TEST_F(SequenceTest, NextFrameResumesOncePerFrameEvenWhenPaused) {
    waiter().StartSequence(waiter().CountFrames());
    // Already 1 before any frame has run, because starting a sequence runs its body up to the
    // first co_await. The two paused frames then bring it to 3.
    EXPECT_EQ(waiter().frameSteps, 1);
    engine.SetTimeScale(0);
    engine.Frame(kStep);
    engine.Frame(kStep);
    EXPECT_EQ(waiter().frameSteps, 3);
}

TEST_F(SequenceTest, EndsWhenItsObjectIsSwitchedOffAndDoesNotComeBack) {
    waiter().StartSequence(waiter().WaitTwice());
    waiter().gameObject().SetActive(false);
    RunSeconds(0.2);
    waiter().gameObject().SetActive(true);
    // Well past the 1.0 s wait, so a sequence that had only been paused would have left its second
    // mark by now.
    RunSeconds(2);
    EXPECT_EQ(waiter().marks.size(), 1u);
}

TEST_F(SequenceTest, ASequenceMaySwitchItsOwnObjectOff) {
    waiter().StartSequence(waiter().SwitchSelfOff());
    RunSeconds(0.2);
    EXPECT_FALSE(waiter().gameObject().activeSelf());
    EXPECT_EQ(waiter().marks, std::vector<double>{-1});
    EXPECT_EQ(waiter().runningSequences(), 0);
}

TEST_F(SequenceTest, EndsWithItsSceneWithoutTouchingTheGoneScript) {
    waiter().StartSequence(waiter().WaitTwice());
    engine.LoadScene("Other");
    // One frame is enough for the requested scene to take over. From here on waiter() must not be
    // called.
    engine.Frame(kStep);
    EXPECT_EQ(engine.sceneName(), "Other");
    RunSeconds(2);  // under the address sanitizer, a resumed dead sequence would be caught here
}

TEST_F(SequenceTest, MessagesCallHandlersByNameAndStartSequenceHandlers) {
    EXPECT_TRUE(waiter().ReceiveMessage("Ping"));
    EXPECT_EQ(waiter().invoked, 1);
    EXPECT_TRUE(waiter().ReceiveMessage("WaitTwice"));
    EXPECT_EQ(waiter().marks.size(), 1u);
    EXPECT_EQ(waiter().runningSequences(), 1);
    EXPECT_FALSE(waiter().ReceiveMessage("NoSuchHandler"));
}

TEST_F(SequenceTest, DelayedCallRunsItsHandlerAfterScaledDelay) {
    waiter().Invoke("Ping", 1.0);
    RunSeconds(0.98);
    EXPECT_EQ(waiter().invoked, 0);
    engine.SetTimeScale(0);
    RunSeconds(3);
    EXPECT_EQ(waiter().invoked, 0);
    engine.SetTimeScale(1);
    // The 59 frames before the pause and these 3 make 62, just over the one second asked for.
    RunSeconds(0.05);
    EXPECT_EQ(waiter().invoked, 1);
}

// A switched-off object's script does nothing on its own: a delayed call asked for then, like
// a sequence started then, never comes, also after the object is switched on again.
TEST_F(SequenceTest, ASwitchedOffObjectTakesNoDelayedCallOrSequence) {
    waiter().gameObject().SetActive(false);
    waiter().Invoke("Ping", 0.5);
    waiter().StartSequence(waiter().WaitTwice());
    RunSeconds(1);
    waiter().gameObject().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(waiter().invoked, 0);
    // Empty, not one mark: on a switched-off object the sequence does not even run to its first
    // wait.
    EXPECT_TRUE(waiter().marks.empty());
}

// A finished sequence is let go at the end of its frame, also when its object was switched
// off while it waited.
TEST_F(SequenceTest, FinishedAndEndedSequencesAreLetGo) {
    waiter().StartSequence(waiter().WaitTwice());
    // WaitTwice needs 1.0 + 0.5 = 1.5 s, so it has finished by itself here. The second one below
    // is ended early instead.
    RunSeconds(2);
    EXPECT_EQ(waiter().marks.size(), 3u);
    EXPECT_FALSE(waiter().hasSequences());
    waiter().StartSequence(waiter().WaitTwice());
    waiter().gameObject().SetActive(false);
    RunSeconds(0.1);
    EXPECT_FALSE(waiter().hasSequences());
}

}  // namespace
