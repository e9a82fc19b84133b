/*
 * Checks the order in which the engine calls a script's lifecycle methods. A recorder script
 * appends "object:event" strings to a vector owned by the running fixture, and the tests load a
 * small scene, run frames and compare that list with the expected one. Comparing whole lists makes
 * an extra or misplaced call fail as surely as a lost one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.hpp"
#include "platform/script.hpp"

using namespace platform;

namespace {

std::vector<std::string>* g_events = nullptr;

// Writes every event it gets, with its object's name.
class Recorder : public Cloneable<Recorder, Script> {
public:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    const char* TypeName() const override { return "Recorder"; }

private:
    void Note(const char* what) {
        if (g_events) g_events->push_back(gameObject().name + ":" + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    // Runs before the fixture's members are destroyed, so a callback fired while the engine goes
    // down finds null and writes nothing.
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    Engine engine;
};

TEST_F(LifecycleTest, EveryScriptIsCreatedAndEnabledBeforeAnyStarts) {
    engine.RegisterScene("Two", [](Scene& s) {
        s.Create("a").Add<Recorder>();
        s.Create("b").Add<Recorder>();
    });
    engine.LoadSceneNow("Two");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable", "a:start",
                                        "b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(LifecycleTest, SwitchedOffObjectsGetNoTicksAndStartOnlyWhenSwitchedOn) {
    engine.RegisterScene("One", [](Scene& s) {
        GameObject& o = s.Create("off");
        o.Add<Recorder>();
        o.SetActive(false);
    });
    engine.LoadSceneNow("One");
    engine.Frame(1 / 60.f);
    // Not even Awake has run: an object switched off while its scene is built holds back every
    // callback.
    EXPECT_TRUE(events.empty());
    engine.scene().roots()[0]->SetActive(true);
    // Awake and OnEnable run inside the SetActive call itself, while Start waits for the next
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"off:awake", "off:enable"}));
    engine.Frame(1 / 60.f);
    EXPECT_EQ(events.back(), "off:late");
    EXPECT_EQ(events[2], "off:start");
    events.clear();
    engine.scene().roots()[0]->SetActive(false);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"off:disable"}));
}

TEST_F(LifecycleTest, DisabledScriptStartsWhenEnabled) {
    engine.RegisterScene("One", [](Scene& s) {
        auto& r = s.Create("x").Add<Recorder>();
        r.SetEnabled(false);
    });
    engine.LoadSceneNow("One");
    engine.Frame(1 / 60.f);
    // Unlike a switched-off object, a disabled script on an active object still gets its Awake.
    EXPECT_EQ(events, (std::vector<std::string>{"x:awake"}));
    engine.scene().roots()[0]->Get<Recorder>()->SetEnabled(true);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"x:awake", "x:enable", "x:start", "x:update", "x:late"}));
}

}  // namespace
