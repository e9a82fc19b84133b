#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/bot/till_bot.hpp"
#include "core/game_data_helper.hpp"
#include "core/game_save_data.hpp"
#include "core/settings.hpp"
#include "menus/hold_to_press_button.hpp"
#include "money/currency.hpp"
#include "money/current_currency.hpp"
#include "parents/game_settings.hpp"
#include "parents/gate_tile.hpp"
#include "parents/play_time.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_button.hpp"
#include "platform/pointer_input.hpp"
#include "platform/sprite_button.hpp"
#include "scenes/scene_pieces.hpp"
#include "support/game_driver.hpp"
#include "support/gate_hands.hpp"
#include "till/drag_behaviour.hpp"

// Every thing a child (or a grown-up) taps or drags, measured in millimetres on a 10.2-inch 4:3
// tablet, where the 16:9 picture is letterboxed to 207 mm across. The bot plays the counter scenes
// and the shop while the test looks at each frame; the menus' drawers and every dialog are opened
// by hand, and so are the grown-ups' screens behind the gate. A target is measured while a finger
// can reach it (it lies wholly on the screen, with nothing over its middle) and while it stands
// still: goods on a shelf that scrolls are measured once they have scrolled into view. Keys must be
// 15 mm both ways, every other target 10 mm, with 2 mm between neighbours and 5 mm from the
// picture's edge. A button held rather than tapped (the clear-progress button) is a target too.

namespace {

using platform::GameObject;
using platform::HitBounds;

constexpr double kPictureWidthMm = 207;
constexpr double kMmPerUnit = kPictureWidthMm / pieces::kViewSize.x;
constexpr double kKeyMm = 15;
constexpr double kTargetMm = 10;
constexpr double kGapMm = 2;
constexpr double kEdgeMm = 5;

bool IsKey(const GameObject& o) {
    return o.name.rfind("key", 0) == 0;
}

// Something a finger acts on now: a button that takes presses, a drag that is switched on, or a
// number of the grown-up gate (it is held, not tapped, but a finger must find it all the same).
// The keys count at every moment: they stand there all game, and a child presses a key that is
// not offered as often as one that is.
bool IsTarget(const GameObject& o) {
    if (auto* button = o.Get<platform::SpriteButton>()) return button->enabled() || IsKey(o);
    if (auto* button = o.Get<platform::CanvasButton>())
        return button->enabled() && button->interactable;
    for (auto* drag : o.GetAll<DragBehaviour>())
        if (drag->enabled()) return true;
    if (auto* tile = o.Get<GateTile>()) return tile->enabled();
    if (auto* hold = o.Get<HoldToPressButton>()) return hold->enabled();
    return false;
}

bool AnyBoxOn(const GameObject& o) {
    for (auto* box : o.GetAll<platform::BoxCollider2D>())
        if (box->enabled()) return true;
    for (auto* box : o.GetAll<platform::BoxCollider3D>())
        if (box->enabled()) return true;
    return false;
}

// Distance between two rectangles; below 0 when they overlap.
double Gap(const HitBounds& a, const HitBounds& b) {
    const double dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const double dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    if (dx > 0 && dy > 0) return std::hypot(dx, dy);
    return std::max(dx, dy);
}

std::string PathOf(const GameObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
}

struct Measure {
    double width = 1e9, height = 1e9, edge = 1e9, gap = 1e9;
    std::string neighbour;
};

class TargetSizes {
public:
    explicit TargetSizes(GameDriver& game) : game_(game) {}

    // Measures every reachable target that stands still since the last look.
    void Look(const std::string& where) {
        struct Seen {
            GameObject* object;
            HitBounds box;
        };
        std::vector<Seen> seen;
        std::map<const GameObject*, platform::Vec3> now;
        platform::Engine& engine = game_.engine();
        const platform::Camera* camera = engine.mainCamera();
        ASSERT_NE(camera, nullptr) << where;
        const platform::Vec3 c = camera->gameObject().position();
        const HitBounds view{{c.x - camera->halfWidth(), c.y - camera->halfHeight()},
                             {c.x + camera->halfWidth(), c.y + camera->halfHeight()}};
        const auto onScreen = [&](const HitBounds& b) {
            return b.min.x >= view.min.x && b.max.x <= view.max.x && b.min.y >= view.min.y &&
                   b.max.y <= view.max.y;
        };
        engine.ForEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy() || !IsTarget(o) || !AnyBoxOn(o)) return;
            now[&o] = o.position();
            const auto before = last_.find(&o);
            if (before == last_.end() || !(before->second == o.position())) return;
            HitBounds box;
            if (!platform::HitBoundsOf(o, box) || !onScreen(box)) return;
            if (platform::HitTest(engine, platform::TouchPointOf(o)) != &o) {
                if (o.tag == "Goods")
                    std::cerr << "covered " << o.name << " by "
                              << (platform::HitTest(engine, platform::TouchPointOf(o))
                                      ? platform::HitTest(engine, platform::TouchPointOf(o))->name
                                      : "none")
                              << "\n";
                return;
            }
            seen.push_back({&o, box});
        });
        last_ = std::move(now);
        for (const Seen& s : seen) {
            Measure& m = table_[where + "  " + PathOf(*s.object)];
            m.width = std::min(m.width, s.box.width() * kMmPerUnit);
            m.height = std::min(m.height, s.box.height() * kMmPerUnit);
            const double edge = std::min({s.box.min.x - view.min.x, view.max.x - s.box.max.x,
                                          s.box.min.y - view.min.y, view.max.y - s.box.max.y});
            // Where the view scrolls, the child brings a target in from the edge: its best
            // place counts. A target that stays put has only one.
            m.edge = m.edge > 1e8 ? edge * kMmPerUnit : std::max(m.edge, edge * kMmPerUnit);
            for (const Seen& other : seen) {
                if (other.object == s.object) continue;
                const double gap = Gap(s.box, other.box) * kMmPerUnit;
                if (gap < m.gap) {
                    m.gap = gap;
                    m.neighbour = other.object->name;
                }
            }
            keys_[where + "  " + PathOf(*s.object)] = IsKey(*s.object);
        }
    }

    // Looks at every frame for that long.
    void Watch(const std::string& where, double seconds, const std::function<bool()>& done = {}) {
        const double until = game_.seconds() + seconds;
        while (game_.seconds() < until && !(done && done())) {
            game_.RunFrames(1);
            Look(where);
        }
    }

    // Once what moves has come to rest, two looks a frame apart.
    void Settle(const std::string& where) {
        game_.RunSeconds(1.5);
        Look(where);
        game_.RunFrames(1);
        Look(where);
    }

    // The table of every target, and the rows below the sizes.
    std::vector<std::string> Faults(std::ostream& out) const {
        std::vector<std::string> faults;
        char row[400];
        std::snprintf(row, sizeof row, "%-62s %7s %7s %7s %7s  %s\n", "scene  target", "w mm",
                      "h mm", "edge", "gap", "nearest");
        out << row;
        for (const auto& [name, m] : table_) {
            const double least = keys_.at(name) ? kKeyMm : kTargetMm;
            std::string fault;
            if (m.width < least || m.height < least) fault += " small";
            if (m.gap < kGapMm) fault += " close";
            if (m.edge < kEdgeMm) fault += " edge";
            std::snprintf(row, sizeof row, "%-62s %7.1f %7.1f %7.1f %7.1f  %s%s\n", name.c_str(),
                          m.width, m.height, m.edge, m.gap < 1e8 ? m.gap : 99.9,
                          m.neighbour.c_str(), fault.empty() ? "" : ("  <--" + fault).c_str());
            out << row;
            if (!fault.empty()) faults.push_back(name + ":" + fault);
        }
        return faults;
    }

    std::size_t measured() const { return table_.size(); }

private:
    GameDriver& game_;
    std::map<const GameObject*, platform::Vec3> last_;
    std::map<std::string, Measure> table_;
    std::map<std::string, bool> keys_;
};

void ExpectNoFaults(const TargetSizes& sizes) {
    ASSERT_GT(sizes.measured(), 0u);
    const auto faults = sizes.Faults(std::cout);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

struct CounterLevel {
    const char* scene;
    int category;
    double maxSeconds;
    const char* currency = "neutral";  // each currency's notes and coins are measured
    int customers = 1;                 // more customers, more kinds of change laid out
};

void PrintTo(const CounterLevel& level, std::ostream* out) {
    *out << level.scene << " " << level.currency;
}

// Opens the price bubble of each buy button in turn, and measures it with what lies around it.
void OpenEachPriceBubble(GameDriver& game, TargetSizes& sizes, const std::string& where,
                         const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
        ASSERT_TRUE(game.Tap(button)) << button;
        ASSERT_TRUE(game.IsShown(button + "Bubble")) << button;
        sizes.Settle(where + "  " + button + " bubble");
    }
}

// Holds each arrow until the shopper has walked the aisle to its end, so every shelf has
// scrolled past the middle of the screen once.
void WalkTheAisle(GameDriver& game, TargetSizes& sizes, const std::string& where) {
    ASSERT_TRUE(game.Tap("PlayButton"));
    for (const char* arrow : {"RightArrow", "LeftArrow"}) {
        game.engine().pointer().Press(platform::TouchPointOf(game.ShownObject(arrow)));
        sizes.Watch(where, 12);
        game.engine().pointer().Release(platform::TouchPointOf(game.ShownObject(arrow)));
        game.RunFrames(1);
    }
}

class CounterTargets : public ::testing::TestWithParam<CounterLevel> {};

// The bot plays one level; every key, good, note and bill it meets is measured, and then the
// pause, win and failed dialogs.
TEST_P(CounterTargets, AreBigAndApartAndAwayFromTheEdge) {
    const CounterLevel level = GetParam();
    money::SetCurrentCurrency(*money::CurrencyFromCode(level.currency));
    ChooseLevel(level.category, 1, level.customers);
    GameDriver game;
    // Coins for every purchase, so that each price bubble can be opened.
    GameSaveData::Instance->UserValue = 1000;
    GameDataHelper::SaveProgess();
    game.Load(level.scene);
    TargetSizes sizes(game);
    const std::string scene = std::string(level.scene) + " " + level.currency;
    sizes.Settle(scene);
    if (game.IsShown("TargetWindowDialog"))
        OpenEachPriceBubble(
            game, sizes, scene + "  target window",
            {"BagBtnTargetWindow", "RebotBtnTargetWindow", "LolipopBtnTargetWindow"});
    ASSERT_FALSE(HasFatalFailure());
    if (level.category == 2) WalkTheAisle(game, sizes, scene);
    TillBot::Attach(game.engine());
    sizes.Watch(scene, level.maxSeconds, [&] { return game.IsShown("WinDialog"); });
    ASSERT_TRUE(game.IsShown("WinDialog")) << "the bot did not finish the level";
    game.ShownObject("TillBot").SetActive(false);  // the dialogs are looked at, not answered
    sizes.Settle(scene + "  win");
    game.ShownObject("WinDialog").SetActive(false);
    for (const char* dialog : {"PauseMenuDialog", "LevelFailedDailog"}) {
        GameObject* d = nullptr;
        game.engine().ForEachObject([&](GameObject& o) {
            if (o.name == dialog) d = &o;
        });
        ASSERT_NE(d, nullptr) << dialog;
        d->SetActive(true);
        sizes.Settle(scene + "  " + dialog);
        d->SetActive(false);
    }
    OpenEachPriceBubble(game, sizes, scene + "  top bar", {"BagBtn", "RebotBtn", "LolipopBtn"});
    ExpectNoFaults(sizes);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CounterTargets,
                         ::testing::Values(CounterLevel{"CashierCounter", 1, 120},
                                           CounterLevel{"CashierCounter", 1, 240, "euro", 4},
                                           CounterLevel{"CashierCounter", 1, 240, "dollar", 4},
                                           CounterLevel{"CashierCounter", 1, 240, "pound", 4},
                                           CounterLevel{"Category2", 2, 240},
                                           CounterLevel{"Category3", 3, 240}),
                         [](const auto& info) {
                             return std::string(info.param.scene) + "_" + info.param.currency;
                         });

TEST(MenuTargets, AreBigAndApartAndAwayFromTheEdge) {
    GameDriver game;
    game.Load("Menu");
    TargetSizes sizes(game);
    sizes.Settle("Menu");
    ASSERT_TRUE(game.Tap("menu"));
    sizes.Settle("Menu  drawer");
    ASSERT_TRUE(game.Tap("exit"));
    sizes.Settle("Menu  exit dialog");
    game.Load("Menu");
    ASSERT_TRUE(game.Tap("ParentsBtn"));
    sizes.Settle("Menu  grown-up gate");
    ExpectNoFaults(sizes);
}

TEST(SelectionTargets, AreBigAndApartAndAwayFromTheEdge) {
    GameDriver game;
    game.Load("SelectMenuType");
    TargetSizes sizes(game);
    sizes.Settle("SelectMenuType  levels");
    ASSERT_TRUE(game.Tap("BackToCategories"));
    sizes.Settle("SelectMenuType  categories");
    ExpectNoFaults(sizes);
}

// The grown-ups' screens, reached as a parent reaches them: the gate's numbers, the parents'
// corner with one, three and four children, its clear question and the undo it leaves, the
// picker of who plays, and the break screen with its own gate.
class GrownUpTargets : public ::testing::Test {
protected:
    GrownUpTargets() {
        parents::ResetCurrentSettings();
        parents::SetTodayForTests(kToday);
        // With a store page the corner shows its rate button too.
        GameSettings::SetStoreAddress("https://example.org/tinytill");
    }
    ~GrownUpTargets() override {
        parents::ResetCurrentSettings();
        parents::SetTodayForTests("");
        GameSettings::SetStoreAddress("");
    }
    void PassTheGate(const char* button) {
        ASSERT_TRUE(game.Tap(button)) << button;
        game.RunFrames(1);
        ASSERT_TRUE(gate_hands::PassGate(game.engine())) << "no gate after " << button;
        game.RunFrames(1);
    }
    bool OnScene(const char* name) { return game.engine().sceneName() == name; }

    static constexpr const char* kToday = "2026-12-24";
    GameDriver game;
    TargetSizes sizes{game};
};

TEST_F(GrownUpTargets, AreBigAndApartAndAwayFromTheEdge) {
    game.Load("Menu");
    ASSERT_TRUE(game.Tap("ParentsBtn"));
    sizes.Settle("Menu  grown-up gate");
    ASSERT_TRUE(gate_hands::PassGate(game.engine()));
    game.RunFrames(1);
    ASSERT_TRUE(OnScene("ParentsCorner"));
    sizes.Settle("ParentsCorner  one child");
    for (int added = 2; added <= 4; ++added) {
        ASSERT_TRUE(game.Tap("CornerPlates/AddChild"));
        if (added == 3) sizes.Settle("ParentsCorner  three children");
    }
    sizes.Settle("ParentsCorner  four children");
    // The viewed child's row: a new picture (two are free), and removing asks first.
    ASSERT_TRUE(game.Tap("CornerPlates/NextPicture"));
    ASSERT_TRUE(game.Tap("CornerPlates/RemoveChild"));
    sizes.Settle("ParentsCorner  remove question");
    ASSERT_TRUE(game.Tap("CancelRemove"));
    ASSERT_TRUE(game.Tap("CornerPlates/RenameChild"));
    sizes.Settle("ParentsCorner  name keyboard");
    ASSERT_TRUE(game.Tap("CancelName"));
    // The first child has played (the menu made the save file): clearing it leaves an undo.
    ASSERT_TRUE(game.Tap("CornerPlates/ChildTab0"));
    ASSERT_TRUE(game.Tap("CornerPlates/ClearChild"));
    sizes.Settle("ParentsCorner  clear question");
    ASSERT_TRUE(game.Tap("ConfirmClear"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("CornerPlates/UndoClear"); }, 2));
    sizes.Settle("ParentsCorner  after a clear");

    ASSERT_TRUE(game.Tap("CornerPlates/PlayAsViewedChild"));
    game.RunFrames(1);
    ASSERT_TRUE(OnScene("Menu"));
    PassTheGate("SwitchChildBtn");
    ASSERT_TRUE(OnScene("ProfilePicker"));
    sizes.Settle("ProfilePicker");

    // The day's play time is used up: the next start is the break.
    parents::Settings& settings = parents::CurrentSettings();
    settings.dailyMinutes = 15;
    for (parents::Profile& child : settings.profiles) child.secondsPerDay = {{kToday, 16 * 60}};
    parents::SaveCurrentSettings();
    game.Load("Menu");
    game.RunFrames(1);
    ASSERT_TRUE(OnScene("TimeForABreak"));
    sizes.Settle("TimeForABreak");
    ASSERT_TRUE(game.Tap("ParentsBtn"));
    sizes.Settle("TimeForABreak  grown-up gate");
    ExpectNoFaults(sizes);
}

}  // namespace
