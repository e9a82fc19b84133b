#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/random.hpp"
#include "platform/script.hpp"
#include "platform/vec.hpp"

namespace platform {
class Engine;
}

// A bot that plays the game as a child would: every frame it looks at what the screen shows
// (objects by name, which buttons take presses, which hints are up) and answers with the
// pointer, tapping and dragging at the places where things stand, with short pauses between
// its moves. It never calls into the game's scripts.
//
// What to do is a list of rules, tried in order whenever the bot's hand is free; the first rule
// that sees its moment plans one gesture. The counter's rules come with the bot; the menus and
// the shop add theirs with AddRule (before or after the counter's).
class TillBot : public platform::Cloneable<TillBot, platform::Script> {
public:
    // Seconds the bot waits after a gesture before it looks again, and from seeing what to do
    // to touching the screen. Each varies by a fifth either way.
    static constexpr double kThinkSeconds = 0.35;
    static constexpr double kReactSeconds = 0.25;
    // Frames a drag takes from press to release.
    static constexpr int kDragFrames = 14;

    struct Rule {
        std::string name;
        // Looks at the scene; when it is this rule's moment, plans a gesture and returns true.
        std::function<bool(TillBot&)> tryIt;
    };

    // Puts a bot on an object kept across scene loads, so it goes on playing in every scene.
    static TillBot& Attach(platform::Engine& engine);

    void AddRule(Rule rule) { rules_.push_back(std::move(rule)); }
    void AddRuleFirst(Rule rule) { rules_.insert(rules_.begin(), std::move(rule)); }
    const std::vector<Rule>& rules() const { return rules_; }

    // What the rules see and do.
    platform::GameObject* FindShown(const std::string& name) const;
    bool IsShown(const std::string& name) const { return FindShown(name) != nullptr; }
    // A top-level object of the scene with that tag, the one made last when several are;
    // never the object given as except.
    platform::GameObject* FindTagged(const std::string& tag,
                                     const platform::GameObject* except = nullptr) const;
    static bool ButtonTakesPresses(const platform::GameObject* object);
    // Taps the sprite button when it takes presses; false when it does not.
    bool TapIfItTakesPresses(const platform::GameObject* button);
    void Tap(platform::Vec2 at);
    void Drag(platform::Vec2 from, platform::Vec2 to);

    // Whether the bot's finger is on the screen, in the middle of a gesture.
    bool touching() const { return nextStep_ > 0 && nextStep_ < planned_.size(); }
    // Drops a gesture that is planned but not begun, so a test can make the next move itself.
    void ForgetPlan() {
        if (!touching()) planned_.clear(), nextStep_ = 0;
    }
    // For watching and for tests: how many gestures were made, and the rule of the last one.
    int gestures() const { return gestures_; }
    const std::string& lastRule() const { return lastRule_; }

    TillBot();
    void Update() override;
    const char* TypeName() const override { return "TillBot"; }

private:
    struct PointerStep {
        int kind;  // platform::PointerInput::Kind
        platform::Vec2 at;
    };
    void SendNextStep();
    void Decide();
    double Vary(double seconds);

    std::vector<Rule> rules_;
    std::vector<PointerStep> planned_;
    std::size_t nextStep_ = 0;
    double thinkUntil_ = 0;
    double startAt_ = 0;
    int gestures_ = 0;
    std::string lastRule_;
    platform::Random random_{7};
};

// Lets the program's --autoplay start the bot.
void InstallTillBot();
