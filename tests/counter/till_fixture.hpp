#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_save_data.hpp"
#include "core/temp_folder.hpp"
#include "counter/cashier_counter.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

// What varies between the till scenes of the tests; set by the chained setters.
struct TillSceneSettings {
    int minOrder = 1;
    int maxOrder = 1;
    // One price tag template per entry, carrying that engine tag.
    std::vector<std::string> priceTags = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    int customerTemplates = 2;
    int goodsTemplates = 3;
    // Pictures of the shopping list items of a switched-off CashPlayShopping beside the till;
    // no shop at all for a cashier scene.
    std::optional<std::vector<std::string>> shoppingList;

    TillSceneSettings& Orders(int min, int max) {
        minOrder = min;
        maxOrder = max;
        return *this;
    }
    TillSceneSettings& PriceTags(std::vector<std::string> tags) {
        priceTags = std::move(tags);
        return *this;
    }
    TillSceneSettings& Templates(int customers, int goods) {
        customerTemplates = customers;
        goodsTemplates = goods;
        return *this;
    }
    TillSceneSettings& ShoppingList(std::vector<std::string> pictures) {
        shoppingList = std::move(pictures);
        return *this;
    }
};

// The till's scene as a level has it: the till object "Till" with its script, the keys "key0" ..
// "key9", "keyplus", "keydot", "keyClear", "keyTotal" (sprite button to the till, animation
// player, 2D box), the labels, hints, dialogs, bag, money box, belt, panel and the templates
// "Customer<i>", "Goods<i>", "Tag<tag>", "Note0" .. "Note5" and "SmallBag". Objects are named
// after the till's fields.
void BuildTillScene(platform::Scene& scene, const TillSceneSettings& settings);

// An engine with the till scene, its own save folder and a capture of the log.
class TillFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1 / 60.f;

    TillFixture();

    // Registers the till scene under that name and loads it; the till has started on return.
    void LoadTill(const std::string& sceneName = "CashierCounter", TillSceneSettings settings = {});
    // Writes the progress record to the save file before the till reads it.
    void SaveProgress(const GameSaveData& record);
    // The record in the save file; the record in memory is left alone.
    std::optional<GameSaveData> SavedProgress();

    void Frames(int n);
    // Whole frames for that many seconds of game time.
    void Run(double seconds);
    // Presses the object's collider and lifts the finger again, one frame each.
    void Tap(const std::string& name);
    // Starts play, and runs until the first goods item has stopped and its key is offered.
    void PlayUntilFirstKeyIsOffered();

    CashierCounter& till();
    // The first object of that name, switched on or not; fails the test when there is none.
    platform::GameObject& Obj(const std::string& name);
    platform::GameObject* FindObj(const std::string& name);
    // The objects of that name not yet destroyed, and how many there are.
    std::vector<platform::GameObject*> ObjectsNamed(const std::string& name);
    int CountNamed(const std::string& name);
    std::string Text(const std::string& labelName);
    bool Shown(const std::string& name);
    bool ButtonOn(const std::string& name);
    bool AnimationOn(const std::string& name);
    // The digits whose keys can be pressed.
    std::vector<int> PressableDigits();
    // The digit keys whose pulse shows the price to key.
    std::vector<int> PulsingDigits();

    TempFolder folder;
    platform::LogCapture log;
    platform::Engine engine;
};
