#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/box_collider_2d.hpp"
#include "platform/sprite.hpp"
#include "platform/text_label.hpp"
#include "support/till_fixture.hpp"
#include "till/counter_places.hpp"
#include "till/products_drag.hpp"

namespace {

using platform::GameObject;
using TillKeypad = TillFixture;

TEST_F(TillKeypad, SeventeenKeyedIsPaidWithOneNoteOfTwentyAndGivesThreeBack) {
    LoadTill();
    Tap("PlayBtn");
    till().TotalAmount = 17;  // the goods are keyed and bagged

    till().ReceiveMessage("ClickCustomer");
    EXPECT_EQ(till().CustomerWillGive, 20);
    EXPECT_EQ(Text("CustomerGave"), "20");
    EXPECT_EQ(CountNamed("Note20"), 1);
    EXPECT_EQ(CashierCounter::NoOfNotesToSumbit, 1);
    EXPECT_FALSE(IsSwitchedOn("TapOnCustomer"));
    EXPECT_TRUE(IsSwitchedOn("CustomerGivingCash"));
    EXPECT_TRUE(IsSwitchedOn("HandTotal"));
    EXPECT_TRUE(ButtonOn("keyTotal"));
    EXPECT_TRUE(AnimationOn("keyTotal"));

    Tap("keyTotal");
    EXPECT_EQ(Text("CalculatorBalanceText"), "3");
    EXPECT_TRUE(IsSwitchedOn("CalculatorBalanceText"));
    EXPECT_TRUE(IsSwitchedOn("BalanceWord"));
    EXPECT_EQ(till().TotalAmount, 3);
    EXPECT_EQ(till().CustomerGaveAmount, 20);
    EXPECT_TRUE(IsSwitchedOn("MoneyBox"));
    EXPECT_FALSE(ButtonOn("keyTotal"));
    EXPECT_FALSE(AnimationOn("keyTotal"));
    EXPECT_FALSE(ButtonOn("keyplus"));
    EXPECT_FALSE(IsSwitchedOn("HandTotal"));
    EXPECT_TRUE(IsSwitchedOn("HandMoneyToBankIndication"));

    // Out of its turn the total key does nothing: the change stays the change.
    till().ReceiveMessage("KeyPressTotal");
    EXPECT_EQ(till().TotalAmount, 3);
    EXPECT_EQ(Text("CalculatorBalanceText"), "3");
}

TEST_F(TillKeypad, KeyedPriceBringsTheBagAndMakesTheGoodsDraggable) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"7"}).Templates(2, 1));
    PlayUntilFirstKeyIsOffered();
    Tap("key7");
    EXPECT_EQ(Text("CalculatorBillText"), "7");
    EXPECT_TRUE(ButtonOn("keyplus"));
    EXPECT_TRUE(AnimationOn("keyplus"));
    EXPECT_FALSE(AnimationOn("key7"));
    EXPECT_TRUE(ButtonOn("key7"));

    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 7);
    EXPECT_FALSE(ButtonOn("keyplus"));
    EXPECT_FALSE(AnimationOn("keyplus"));
    EXPECT_TRUE(PressableDigits().empty());
    EXPECT_FALSE(IsSwitchedOn("EnterAmountandPlus"));
    GameObject& goods = Object(kFirstGoods);
    EXPECT_FALSE(goods.Get<ProductsDrag>()->enabled());

    RunSeconds(1.05);
    EXPECT_FALSE(goods.Get<platform::BoxCollider2D>()->enabled());
    RunSeconds(0.1);
    EXPECT_NEAR(Object("ShoppingBag").position().x, counter_places::kBagAtCounter.x, 1e-4);
    EXPECT_NEAR(Object("ShoppingBag").position().y, counter_places::kBagAtCounter.y, 1e-4);
    EXPECT_TRUE(goods.Get<ProductsDrag>()->enabled());
    EXPECT_TRUE(goods.Get<platform::BoxCollider2D>()->enabled());
    EXPECT_TRUE(Object("ShoppingBag").Get<platform::BoxCollider2D>()->enabled());
    EXPECT_TRUE(IsSwitchedOn("HandProductToBagIndication"));
}

TEST_F(TillKeypad, PressingTheDigitTwiceStillAddsItOnce) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"4"}));
    PlayUntilFirstKeyIsOffered();
    Tap("key4");
    Tap("key4");
    EXPECT_EQ(Text("CalculatorBillText"), "4");
    Tap("keyplus");
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 4);
}

// Wrong keys, the dot and clear are slips: none of them adds anything, and the price key pulses
// again until the child keys it.
TEST_F(TillKeypad, WrongDigitsDotAndClearAddNothingAndThePriceKeyPulsesAgain) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"7"}));
    PlayUntilFirstKeyIsOffered();
    CashierCounter::SlipsInLevel = 0;
    const struct {
        const char* key;
        const char* display;
    } slips[] = {{"key3", ""}, {"keydot", ""}, {"keyClear", ""},
                 {"key0", ""}, {"keydot", ""}, {"keyplus", ""}};
    int n = 0;
    for (const auto& slip : slips) {
        SCOPED_TRACE(slip.key);
        Tap(slip.key);
        ++n;
        EXPECT_EQ(Text("CalculatorBillText"), slip.display);
        EXPECT_EQ(till().TotalAmount, 0);
        EXPECT_FALSE(ButtonOn("keyplus"));
        EXPECT_TRUE(AnimationOn("key7"));
        EXPECT_EQ(CashierCounter::SlipsInLevel, n);
    }
    Tap("key7");
    Tap("key7");  // the same digit again is no slip
    EXPECT_EQ(CashierCounter::SlipsInLevel, n);
    EXPECT_TRUE(AnimationOn("keyplus"));
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 7);

    // After the price is added, dot and plus add nothing more, and the bag does not come twice.
    RunSeconds(1.2);
    Tap("keydot");
    till().ReceiveMessage("KeyPressPlus");
    RunSeconds(1.2);
    EXPECT_EQ(till().TotalAmount, 7);
    EXPECT_EQ(Text("CalculatorBillText"), "7");
}

// The price keyed, then a wrong digit: the wrong key shakes, the display still reads the price
// and plus still adds it, as the tag says.
TEST_F(TillKeypad, AWrongDigitAfterThePriceLeavesThePriceForPlus) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"3"}));
    PlayUntilFirstKeyIsOffered();
    CashierCounter::SlipsInLevel = 0;
    Tap("key3");
    Tap("key8");
    EXPECT_EQ(Text("CalculatorBillText"), "3");
    EXPECT_EQ(CashierCounter::SlipsInLevel, 1);
    EXPECT_TRUE(ButtonOn("keyplus"));
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 3);
}

// Plus adds the price due when the display shows exactly that price, and nothing else.
TEST_F(TillKeypad, PlusAddsOnlyTheDisplayedPriceDue) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"7"}));
    PlayUntilFirstKeyIsOffered();
    for (const char* display :
         {"0", "", "abc", "7a", " 7", "7 ", "-7", "+7", "07.", "77", "99999999999", "3"}) {
        SCOPED_TRACE(std::string("display \"") + display + "\"");
        Object("CalculatorBillText").Get<platform::TextLabel>()->SetText(display);
        till().ReceiveMessage("KeyPressPlus");
        EXPECT_EQ(till().TotalAmount, 0);
        EXPECT_EQ(Text("CalculatorBillText"), display);
    }
    Object("CalculatorBillText").Get<platform::TextLabel>()->SetText("7");
    till().ReceiveMessage("KeyPressPlus");
    EXPECT_EQ(till().TotalAmount, 7);
    EXPECT_EQ(Text("SmallMachinetxt"), "7");
}

// A customer with nothing to pay for asks for nothing and lays no note.
TEST_F(TillKeypad, ACustomerNeverAsksForNothing) {
    LoadTill();
    till().ReceiveMessage("ClickCustomer");
    EXPECT_EQ(till().CustomerWillGive, 0);
    EXPECT_FALSE(IsSwitchedOn("CustomerGivingCash"));
    EXPECT_FALSE(ButtonOn("keyTotal"));
}

TEST(CashierRoundUp, RoundsUpToTheNextMultipleOfTen) {
    const struct {
        int in, out;
    } cases[] = {
        {0, 0},
        {10, 10},
        {11, 20},
        {27, 30},
        {40, 40},
        {201, 210},
        {1, 10},
        {19, 20},
        // The remainder keeps the sign of the amount.
        {-7, 10},
        {-17, 0},
        {-20, -20},
        // Too close to the top to be rounded up: stays as it is.
        {INT_MAX, INT_MAX},
        {2147483640, 2147483640},
    };
    for (const auto& c : cases) EXPECT_EQ(CashierCounter::RoundUp(c.in), c.out) << c.in;
}

struct NotesCase {
    int total;
    int willGive;
    std::vector<const char*> notes;  // the templates laid, in order (Note3 = 10, 4 = 20, 5 = 50)
};

void PrintTo(const NotesCase& c, std::ostream* out) {
    *out << "total" << c.total;
}

class TillCustomerNotes : public TillFixture, public ::testing::WithParamInterface<NotesCase> {};

// The customer pays with the fewest notes of 50, 20 and 10 that make the amount, and lays them
// side by side.
TEST_P(TillCustomerNotes, CustomerLaysTheFewestNotesSideBySide) {
    const NotesCase& c = GetParam();
    LoadTill();
    CashierCounter::NoOfNotesToSumbit = 7;
    till().TotalAmount = c.total;
    till().ReceiveMessage("ClickCustomer");

    EXPECT_EQ(till().CustomerWillGive, c.willGive);
    EXPECT_EQ(Text("CustomerGave"), std::to_string(c.willGive));
    EXPECT_EQ(CashierCounter::NoOfNotesToSumbit, static_cast<int>(c.notes.size()));
    // In the order a child reads them: row by row from the top, each row from the left.
    std::vector<GameObject*> laid;
    for (const char* name : {"Note50", "Note20", "Note10"})
        for (GameObject* note : ObjectsNamed(name)) laid.push_back(note);
    std::sort(laid.begin(), laid.end(), [](const GameObject* a, const GameObject* b) {
        const platform::Vec3 p = a->position(), q = b->position();
        if (std::abs(p.y - q.y) > 0.01f) return p.y > q.y;
        return p.x < q.x;
    });
    ASSERT_EQ(laid.size(), c.notes.size());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        EXPECT_EQ(laid[i]->name, c.notes[i]) << i;
        for (std::size_t j = i + 1; j < laid.size(); ++j) {
            const platform::Vec3 a = laid[i]->position(), b = laid[j]->position();
            const platform::Vec2 size = laid[i]->Get<platform::Sprite>()->size;
            EXPECT_TRUE(std::abs(a.x - b.x) >= size.x || std::abs(a.y - b.y) >= size.y)
                << "notes " << i << " and " << j << " overlap";
        }
    }

    till().ReceiveMessage("KeyPressTotal");
    EXPECT_EQ(till().TotalAmount, c.willGive - c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, TillCustomerNotes,
    ::testing::Values(NotesCase{3, 10, {"Note10"}}, NotesCase{17, 20, {"Note20"}},
                      NotesCase{30, 30, {"Note20", "Note10"}},
                      NotesCase{40, 40, {"Note20", "Note20"}},
                      NotesCase{51, 60, {"Note50", "Note10"}},
                      NotesCase{70, 70, {"Note50", "Note20"}},
                      NotesCase{90, 90, {"Note50", "Note20", "Note20"}},
                      NotesCase{150, 150, {"Note50", "Note50", "Note50"}},
                      NotesCase{201, 210, {"Note50", "Note50", "Note50", "Note50", "Note10"}}));

}  // namespace
