#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_save_data.hpp"
#include "platform/log.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"
#include "till/cashier_counter.hpp"

// What varies between the till scenes of the tests; set by the chained setters.
struct TillSceneSettings {
    int minOrder = 1;
    int maxOrder = 1;
    // The price tag templates the till may take, by their engine tag ("1" to "9").
    std::vector<std::string> priceTags = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // How many of the counter's customer looks and goods the till chooses from, the first ones.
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

// The counter scene built by the game's own scene builder (camera and counter, with the goods of
// category 1), narrowed to the templates the settings ask for. The till object is
// "CashierCounter"; its copies are named after their templates: "Customer_1", "Apple",
// "PriceTag_7", "Note10", "SmallBagBuy".
void BuildTillScene(platform::Scene& scene, const TillSceneSettings& settings);

// An engine with the till scene, its own save folder and a capture of the log.
class TillFixture : public EngineTest {
public:
    static constexpr const char* kTill = "CashierCounter";
    // The first customer look and the first goods, the ones a fixture with one template uses.
    static constexpr const char* kFirstCustomer = "Customer_1";
    static constexpr const char* kFirstGoods = "Apple";
    static constexpr const char* kSmallBag = "SmallBagBuy";
    static std::string NoteName(int value);
    static std::string PriceTagName(const std::string& tag);

    TillFixture();

    // Registers the till scene under that name and loads it; the till has started on return.
    void LoadTill(const std::string& sceneName = "CashierCounter", TillSceneSettings settings = {});
    // Writes the progress record to the save file before the till reads it.
    void SaveProgress(const GameSaveData& record);
    // The record in the save file; the record in memory is left alone.
    std::optional<GameSaveData> SavedProgress();

    // Presses the object's collider and lifts the finger again, one frame each.
    void Tap(const std::string& name);
    // A buy button of the shop as a child buys: a tap on it, then a tap on its price bubble.
    void Buy(const std::string& button);
    // Starts play, and runs until the first goods item has stopped and its key is offered.
    void PlayUntilFirstKeyIsOffered();

    CashierCounter& till();
    // The objects of that name not yet destroyed, and how many there are.
    std::vector<platform::GameObject*> ObjectsNamed(const std::string& name);
    int CountNamed(const std::string& name);
    std::string Text(const std::string& labelName);
    // The label's text as the scene builder wrote it, before any script ran.
    static std::string TextAsBuilt(const std::string& labelName);
    bool ButtonOn(const std::string& name);
    bool AnimationOn(const std::string& name);
    // The digits whose keys can be pressed.
    std::vector<int> PressableDigits();
    // The digit keys whose pulse shows the price to key.
    std::vector<int> PulsingDigits();
};
