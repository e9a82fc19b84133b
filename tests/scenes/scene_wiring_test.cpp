#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/bot/counter_rules.hpp"
#include "app/bot/menu_rules.hpp"
#include "app/bot/shop_rules.hpp"
#include "menus/hold_to_press_button.hpp"
#include "platform/canvas_button.hpp"
#include "platform/script.hpp"
#include "platform/sprite_button.hpp"
#include "platform/unknown_names.hpp"
#include "support/game_driver.hpp"

// The scenes are wired by names: a button sends its message by name to its target's scripts,
// a script calls its own handlers by name after a delay, and the bot looks for objects and tags
// by name. Every scene the game registers is loaded here, with every dialog and hidden panel in
// it, and every one of those names must lead to a handler or an object that is there.

namespace {

using platform::GameObject;

constexpr const char* kCounterScenes[] = {"CashierCounter", "Category2", "Category3"};
constexpr const char* kMenuScenes[] = {"Menu", "SelectMenuType"};

std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// Every object of the scene, shown or hidden, the kept ones and the templates with their parts.
std::vector<GameObject*> EveryObject(platform::Engine& engine) {
    std::vector<GameObject*> all;
    engine.ForEachObject([&](GameObject& o) { all.push_back(&o); });
    for (const auto& t : engine.scene().templates())
        t->ForEachInTree([&](GameObject& o) { all.push_back(&o); });
    return all;
}

bool Answers(GameObject* target, const std::string& message) {
    if (!target) return false;
    for (platform::Script* script : target->GetAll<platform::Script>())
        if (script->HasHandler(message)) return true;
    return false;
}

// A message must reach a script of its target with a handler of that name.
void CheckMessage(std::vector<std::string>& faults, const GameObject& button, const char* what,
                  GameObject* target, const std::string& message) {
    if (message.empty() || Answers(target, message)) return;
    faults.push_back(PathOf(button) + ": " + what + " \"" + message + "\" to " +
                     (target ? PathOf(*target) : std::string("no target")) +
                     ", which has no handler of that name");
}

// What every button of the loaded scene sends, checked.
std::vector<std::string> UnansweredButtons(platform::Engine& engine) {
    std::vector<std::string> faults;
    for (GameObject* o : EveryObject(engine)) {
        if (auto* b = o->Get<platform::SpriteButton>()) {
            CheckMessage(faults, *o, "press", b->target.get(), b->message);
            CheckMessage(faults, *o, "release", b->target.get(), b->releaseMessage);
        }
        if (auto* b = o->Get<platform::CanvasButton>())
            CheckMessage(faults, *o, "click", b->target.get(), b->message);
        if (auto* b = o->Get<HoldToPressButton>())
            CheckMessage(faults, *o, "hold", b->target.get(), b->message);
    }
    return faults;
}

struct SceneNames {
    std::set<std::string> objects, tags;
};

SceneNames NamesIn(platform::Engine& engine) {
    SceneNames names;
    for (GameObject* o : EveryObject(engine)) {
        names.objects.insert(o->name);
        if (!o->tag.empty()) names.tags.insert(o->tag);
    }
    return names;
}

std::vector<std::string> Missing(const std::vector<LookedUpName>& wanted, const SceneNames& in) {
    std::vector<std::string> missing;
    for (const LookedUpName& n : wanted) {
        const bool isTag = n.kind == LookedUpName::Kind::Tag;
        if (!(isTag ? in.tags : in.objects).count(n.name))
            missing.push_back((isTag ? "tag " : "object ") + n.name);
    }
    return missing;
}

// The category whose level a scene plays, so that a counter scene starts as from the selection.
int CategoryOf(const std::string& scene) {
    if (scene == "Category2") return 2;
    if (scene == "Category3") return 3;
    return 1;
}

// Loads the scene as it opens after the selection.
void LoadAsPlayed(GameDriver& game, const std::string& scene) {
    ChooseLevel(CategoryOf(scene), 1, 2);
    game.Load(scene);
}

std::vector<std::string> RegisteredScenes() {
    GameDriver game;
    return game.engine().SceneNames();
}

class SceneWiring : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneWiring, EveryButtonMessageHasAHandler) {
    GameDriver game;
    LoadAsPlayed(game, GetParam());
    const std::vector<std::string> faults = UnansweredButtons(game.engine());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Every hidden dialog and panel switched on at once, and time run on: the delayed calls and
// messages their scripts ask for must all be answered.
TEST_P(SceneWiring, EveryDialogShownAsksOnlyForNamesThatAnswer) {
    GameDriver game;
    LoadAsPlayed(game, GetParam());
    for (GameObject* o : EveryObject(game.engine()))
        if (o->scene() && !o->activeSelf()) o->SetActive(true);
    game.RunSeconds(3);
    const std::vector<std::string> unknown = platform::TakeReportedUnknownNames();
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

INSTANTIATE_TEST_SUITE_P(Registered, SceneWiring, ::testing::ValuesIn(RegisteredScenes()),
                         [](const auto& info) { return info.param; });

TEST(SceneWiring, TheScenesTheBotPlaysAreRegistered) {
    const std::vector<std::string> scenes = RegisteredScenes();
    const std::set<std::string> registered(scenes.begin(), scenes.end());
    for (const char* scene : kCounterScenes) EXPECT_TRUE(registered.count(scene)) << scene;
    for (const char* scene : kMenuScenes) EXPECT_TRUE(registered.count(scene)) << scene;
}

class BotNames : public ::testing::TestWithParam<const char*> {};

TEST_P(BotNames, EveryNameTheCounterRulesLookForIsInTheScene) {
    GameDriver game;
    LoadAsPlayed(game, GetParam());
    EXPECT_EQ(Missing(CounterRuleNames(), NamesIn(game.engine())), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CounterScenes, BotNames, ::testing::ValuesIn(kCounterScenes),
                         [](const auto& info) { return std::string(info.param); });

TEST(BotNames, EveryNameTheShopRulesLookForIsInTheShop) {
    GameDriver game;
    LoadAsPlayed(game, "Category2");
    EXPECT_EQ(Missing(ShopRuleNames(), NamesIn(game.engine())), std::vector<std::string>{});
}

TEST(BotNames, EveryNameTheMenuRulesLookForIsInTheMenus) {
    SceneNames both;
    for (const char* scene : kMenuScenes) {
        GameDriver game;
        game.Load(scene);
        const SceneNames in = NamesIn(game.engine());
        both.objects.insert(in.objects.begin(), in.objects.end());
    }
    EXPECT_EQ(Missing(MenuRuleNames(), both), std::vector<std::string>{});
}

}  // namespace
