#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.hpp"
#include "language/current_language.hpp"
#include "money/currency_choice.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"
#include "support/bot_play.hpp"
#include "support/game_driver.hpp"

// A level of the till played by pointer in each currency, the grown-up's choice in the settings:
// what a child sees is the money of home (the notes the customer lays, the change in coins or
// notes, the sign on the price tags, the till's screen, the change shown) while the rules stay
// the same (the fewest notes of 10, 20, 50; change of 1, 2, 5) and the coins earned are saved
// as in any other currency.

namespace {

using platform::GameObject;

constexpr int kCustomers = 3;
constexpr int kStartingCoins = 100;
const std::string kNbsp = "\u00a0";

struct CurrencyCase {
    const char* currency;  // as the settings file keeps it
    const char* language;
    const char* threeShownAs;  // a price of 3 on a tag
    bool smallCoins;           // change of 1 and 2 in coins
};

void PrintTo(const CurrencyCase& c, std::ostream* out) {
    *out << c.currency << " in " << c.language;
}

const CurrencyCase kCases[] = {
    {"neutral", "en", "3", false}, {"euro", "de", "3\u00a0€", true},
    {"euro", "en", "€3", true},    {"dollar", "en", "$3", false},
    {"pound", "en", "£3", true},   {"pound", "fr", "3\u00a0£", true},
};

int FewestNotes(int amount) {
    int notes = 0;
    for (int value : {50, 20, 10})
        for (; amount >= value; amount -= value) ++notes;
    return amount == 0 ? notes : -1;
}

int ValueOn(const GameObject& piece) {
    const auto* label = piece.Get<platform::TextLabel>();
    return label ? std::stoi(label->text()) : -1;
}

std::string PictureOf(const GameObject& piece) {
    const auto* sprite = piece.Get<platform::Sprite>();
    return sprite ? sprite->picture : "";
}

class CurrencyPlaythrough : public ::testing::TestWithParam<CurrencyCase> {
protected:
    CurrencyPlaythrough() {
        const CurrencyCase& c = GetParam();
        language::SetCurrent(c.language);
        parents::CurrentSettings().currency = c.currency;
        parents::SaveCurrentSettings();
        money::StartCurrency("", parents::CurrentSettings().currency, {"en_US.UTF-8"});
    }

    std::string Amount(int amount) const {
        const std::string sign =
            std::string(GetParam().threeShownAs) == "3" ? "" : std::string(GetParam().threeShownAs);
        if (sign.empty()) return std::to_string(amount);
        // "3 €" -> "7 €", "€3" -> "€7": the place of the sign is the language's.
        std::string shown = sign;
        shown.replace(shown.find('3'), 1, std::to_string(amount));
        return shown;
    }

    // A good on the belt carries its price tag.
    bool PriceTagRides() {
        for (GameObject* goods : game.TopLevelTagged("Goods"))
            for (const auto& child : goods->children())
                if (child->tag.size() == 1) return true;
        return false;
    }

    std::string Folder() const { return std::string("money/") + GetParam().currency + "/"; }

    // The price tags on the belt and counter show their price in big digits and the sign
    // beside it, on the side the language writes it.
    void LookAtPriceTags() {
        const std::string shown = GetParam().threeShownAs;
        const bool hasSign = shown != "3";
        const bool signBefore = shown.front() != '3';
        // The tag rides on its goods.
        for (GameObject* goods : game.TopLevelTagged("Goods"))
            for (const auto& child : goods->children()) {
                if (child->tag.size() != 1) continue;
                GameObject* tag = child.get();
                const int price = std::stoi(tag->tag);
                const GameObject* digit = nullptr;
                const GameObject* sign = nullptr;
                for (const auto& child : tag->children()) {
                    if (child->name.rfind("PriceTagDigit_", 0) == 0) digit = child.get();
                    if (child->name.rfind("PriceTagSign_", 0) == 0) sign = child.get();
                }
                ASSERT_NE(digit, nullptr);
                EXPECT_EQ(digit->Get<platform::TextLabel>()->text(), std::to_string(price));
                ASSERT_EQ(sign != nullptr, hasSign) << "price tag of " << price;
                if (!sign) continue;
                EXPECT_NE(shown.find(sign->Get<platform::TextLabel>()->text()), std::string::npos);
                EXPECT_EQ(sign->position().x < digit->position().x, signBefore);
                EXPECT_GT(digit->Get<platform::TextLabel>()->height,
                          sign->Get<platform::TextLabel>()->height)
                    << "the digit to key stands out";
                ++tagsSeen;
            }
    }

    // The customer has laid the notes: the fewest of 10, 20, 50, the currency's own notes.
    int LookAtCustomersNotes() {
        const int sum = std::stoi(game.Label("CalculatorBillText"));
        const int paid = (sum + 9) / 10 * 10;
        EXPECT_EQ(game.Label("SmallMachinetxt"), Amount(sum)) << "the till's screen";
        EXPECT_EQ(game.Label("CustomerGave"), Amount(paid)) << "what the customer says";
        const auto notes = game.CustomerNotes();
        int laid = 0;
        for (const GameObject* note : notes) {
            const int value = ValueOn(*note);
            laid += value;
            EXPECT_EQ(PictureOf(*note), Folder() + "note_" + std::to_string(value));
        }
        EXPECT_EQ(laid, paid);
        EXPECT_EQ(static_cast<int>(notes.size()), FewestNotes(paid));
        return paid - sum;
    }

    // The change lies on the money box: 1, 2 and 5 as the currency has them.
    void LookAtChange(int change) {
        EXPECT_EQ(game.Label("CalculatorBalanceText"), Amount(change)) << "the change shown";
        int laid = 0;
        for (const GameObject* piece : game.TopLevelTagged("Change")) {
            const int value = ValueOn(*piece);
            laid += value;
            const bool coin = GetParam().smallCoins && value <= 2;
            if (value <= 2) sawOneOrTwo = true;
            EXPECT_EQ(PictureOf(*piece),
                      Folder() + (coin ? "coin_" : "note_") + std::to_string(value));
            const platform::Vec2 size = piece->Get<platform::Sprite>()->size;
            if (coin) {
                EXPECT_EQ(size.x, size.y) << "a coin is round";
            } else {
                EXPECT_GT(size.x, size.y) << "a note is wide";
            }
        }
        EXPECT_EQ(laid, change);
        changesSeen.push_back(change);
    }

    GameDriver game;
    std::vector<int> changesSeen;
    bool sawOneOrTwo = false;
    int tagsSeen = 0;
};

TEST_P(CurrencyPlaythrough, TheChildSeesTheMoneyOfHomeAndTheRulesStay) {
    ChooseLevel(1, 1, kCustomers);
    game.engine().random().Seed(11);
    game.Load("CashierCounter");
    ASSERT_TRUE(game.Tap("PlayBtn"));
    BotPlay play(game);
    for (int customer = 1; customer <= kCustomers; ++customer) {
        SCOPED_TRACE("customer " + std::to_string(customer));
        ASSERT_TRUE(play.Until([&] { return PriceTagRides(); }, 30));
        LookAtPriceTags();
        ASSERT_TRUE(play.Until([&] { return game.IsShown("HandTotal"); }, 60));
        const int change = LookAtCustomersNotes();
        ASSERT_TRUE(play.Until(
            [&] {
                return change == 0 ? game.IsShown("HandBillToCustomer")
                                   : !game.TopLevelTagged("Change").empty();
            },
            30));
        if (change > 0) LookAtChange(change);
        ASSERT_TRUE(play.Until([&] { return !game.IsShown("CustomerGivingCash"); }, 30));
    }
    ASSERT_TRUE(play.Until([&] { return game.IsShown("WinDialog"); }, 30));
    EXPECT_TRUE(sawOneOrTwo) << "the seed gives change of 1 or 2 to look at";
    if (std::string(GetParam().threeShownAs) != "3") {
        EXPECT_GT(tagsSeen, 0);
    }

    // The coins earned are kept as in any currency; the currency itself is a setting.
    game.RunSeconds(0.5);
    const int earned = std::stoi(game.Label("EarnedCoinsText"));
    EXPECT_GT(earned, 0);
    const auto saved = game.SavedProgress();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->UserValue, kStartingCoins + earned);
    EXPECT_EQ(game.Label("TotalCoinsText"), std::to_string(kStartingCoins + earned));
    std::ifstream settings(parents::SettingsFilePath());
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_NE(text.str().find(std::string("\"currency\": \"") + GetParam().currency + "\""),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Currencies, CurrencyPlaythrough, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             return std::string(info.param.currency) + "_" + info.param.language;
                         });

}  // namespace
