/*
 * Checks how the till turns keyed prices into a bill, how the customer pays it and how the change
 * is worked out. Most tests load the till scene and act in one of two ways: a message sent
 * straight to the till runs its handler whatever the button's state, while a tap goes through
 * collider and button and so also tests whether the key is enabled. Results are read from the
 * till's fields and from labels and objects found by name. The rounding test needs no scene, and
 * the notes test runs once for each row of a table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "counter/counter_places.hpp"
#include "counter/till_fixture.hpp"
#include "payment/products_drag.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/text_label.hpp"

namespace {

using platform::GameObject;
using TillKeypad = TillFixture;

// Takes a price of one digit, as the number becomes part of a key's message. The wait of 1.2 s
// outlasts the bag's trip to the counter, which ends between 1.05 and 1.15 s after plus in the
// test of the dragging below.
void KeyPriceAndPlus(TillFixture& f, int price) {
    f.till().ReceiveMessage("KeyPress" + std::to_string(price));
    f.till().ReceiveMessage("KeyPressPlus");
    f.Run(1.2);
}

TEST_F(TillKeypad, ThreeFiveAndNineMakeSeventeenAndTheCustomerPaysTwenty) {
    LoadTill();
    // 3 + 5 + 9 = 17, which rounds up to 20 and is paid with two notes of 10, the Note3 template.
    for (int price : {3, 5, 9}) KeyPriceAndPlus(*this, price);
    EXPECT_EQ(Text("CalculatorBillText"), "17");
    EXPECT_EQ(Text("SmallMachinetxt"), "17");
    EXPECT_EQ(till().TotalAmount, 17);

    till().ReceiveMessage("ClickCustomer");
    EXPECT_EQ(till().CustomerWillGive, 20);
    EXPECT_EQ(Text("CustomerGave"), "$20");
    EXPECT_EQ(CountNamed("Note3"), 2);
    EXPECT_EQ(CashierCounter::NoOfNotesToSumbit, 2);
    EXPECT_FALSE(Shown("TapOnCustomer"));
    EXPECT_TRUE(Shown("CustomerGivingCash"));
    EXPECT_TRUE(Shown("HandTotal"));
    EXPECT_TRUE(ButtonOn("keyTotal"));
    EXPECT_TRUE(AnimationOn("keyTotal"));

    Tap("keyTotal");
    EXPECT_EQ(Text("CalculatorBalanceText"), "3");
    EXPECT_TRUE(Shown("CalculatorBalanceText"));
    EXPECT_TRUE(Shown("BalanceWord"));
    // TotalAmount changes its meaning here: it was the bill of 17 and now holds the change, 20 -
    // 17 = 3. The bill label keeps the 17.
    EXPECT_EQ(till().TotalAmount, 3);
    EXPECT_EQ(till().CustomerGaveAmount, 20);
    EXPECT_EQ(Text("CalculatorBillText"), "17");
    EXPECT_TRUE(Shown("MoneyBox"));
    EXPECT_FALSE(ButtonOn("keyTotal"));
    EXPECT_FALSE(AnimationOn("keyTotal"));
    EXPECT_FALSE(ButtonOn("keyplus"));
    EXPECT_FALSE(Shown("HandTotal"));
    EXPECT_TRUE(Shown("HandMoneyToBankIndication"));
}

TEST_F(TillKeypad, KeyedPriceBringsTheBagAndMakesTheGoodsDraggable) {
    // One price tag and one goods template leave no choice, so the key is known to be 7 and the
    // item to be Goods0.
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
    EXPECT_FALSE(Shown("EnterAmountandPlus"));
    GameObject& goods = Obj("Goods0");
    EXPECT_FALSE(goods.Get<ProductsDrag>()->enabled());

    // The two runs close in on the moment of arrival: 63 frames after the tap the goods are still
    // locked, 6 frames later they are free.
    Run(1.05);
    EXPECT_FALSE(goods.Get<platform::BoxCollider2D>()->enabled());
    Run(0.1);
    EXPECT_NEAR(Obj("ShoppingBag").position().x, counter_places::kBagAtCounter.x, 1e-4);
    EXPECT_NEAR(Obj("ShoppingBag").position().y, counter_places::kBagAtCounter.y, 1e-4);
    EXPECT_TRUE(goods.Get<ProductsDrag>()->enabled());
    EXPECT_TRUE(goods.Get<platform::BoxCollider2D>()->enabled());
    EXPECT_TRUE(Obj("ShoppingBag").Get<platform::BoxCollider2D>()->enabled());
    EXPECT_TRUE(Shown("HandProductToBagIndication"));
}

TEST_F(TillKeypad, PressingTheDigitTwiceStillAddsItOnce) {
    LoadTill("CashierCounter", TillSceneSettings().PriceTags({"4"}));
    PlayUntilFirstKeyIsOffered();
    Tap("key4");
    // The display has to stay at 4 and not become 44. The second tap on plus then meets a disabled
    // button, so the total is 4 and not 8.
    Tap("key4");
    EXPECT_EQ(Text("CalculatorBillText"), "4");
    Tap("keyplus");
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 4);
}

TEST_F(TillKeypad, ClearTakesPlusAwayUntilADigitOrTheDot) {
    LoadTill();
    KeyPriceAndPlus(*this, 3);
    till().ReceiveMessage("KeyPress6");
    Tap("keyClear");
    EXPECT_EQ(Text("CalculatorBillText"), "");
    EXPECT_FALSE(ButtonOn("keyplus"));
    // A tap, not a message, since only a tap is stopped by the disabled button.
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 3);

    // The dot brings plus back but writes nothing, so plus finds an empty display, adds nothing
    // and shows the old total of 3.
    Tap("keydot");
    EXPECT_TRUE(ButtonOn("keyplus"));
    EXPECT_TRUE(AnimationOn("keyplus"));
    EXPECT_EQ(Text("CalculatorBillText"), "");
    Tap("keyplus");
    EXPECT_EQ(till().TotalAmount, 3);
    EXPECT_EQ(Text("CalculatorBillText"), "3");
}

TEST_F(TillKeypad, ZeroKeyOffersPlusWithoutPulsing) {
    LoadTill();
    till().ReceiveMessage("KeyPress0");
    EXPECT_EQ(Text("CalculatorBillText"), "0");
    EXPECT_TRUE(ButtonOn("keyplus"));
    EXPECT_FALSE(AnimationOn("keyplus"));
}

struct PlusCase {
    const char* display;
    int totalBefore;
    int totalAfter;
};

// Plus adds only a display that holds a whole decimal number, and only while the total fits.
TEST_F(TillKeypad, PlusAddsNothingForADisplayWithoutANumber) {
    LoadTill();
    const PlusCase cases[] = {
        {"7", 5, 12},
        {"0", 5, 5},
        {"", 5, 5},
        {"abc", 5, 5},
        {"12a", 5, 5},
        {" 7", 5, 5},
        {"7 ", 5, 5},
        {"-3", 5, 5},
        {"+3", 5, 5},
        {"99999999999", 5, 5},
        {"7", INT_MAX - 3, INT_MAX - 3},
        {"2147483647", 0, INT_MAX},
    };
    for (const PlusCase& c : cases) {
        SCOPED_TRACE(std::string("display \"") + c.display + "\"");
        // Total and display are set directly for each row, so no row depends on the one before.
        // "12a" is refused whole rather than read as 12, INT_MAX - 3 plus 7 would overflow, and
        // 2147483647 added to 0 just fits.
        till().TotalAmount = c.totalBefore;
        Obj("CalculatorBillText").Get<platform::TextLabel>()->SetText(c.display);
        till().ReceiveMessage("KeyPressPlus");
        EXPECT_EQ(till().TotalAmount, c.totalAfter);
        // Both displays are rewritten with the total even when nothing was added, which wipes a
        // display such as "abc".
        EXPECT_EQ(Text("CalculatorBillText"), std::to_string(c.totalAfter));
        EXPECT_EQ(Text("SmallMachinetxt"), std::to_string(c.totalAfter));
    }
}

// An amount with a remainder grows by 10 minus that remainder. For -7 the remainder is -7, so 17
// is added and the result is 10; -17 becomes 0 in the same way. INT_MAX would need 2147483650,
// which an int cannot hold.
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
    int notes;             // NoOfNotesToSumbit afterwards; it was 7
    const char* noteName;  // the template laid, or "" for none
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of NotesCase. A failing row is then shown as, say, total17.
void PrintTo(const NotesCase& c, std::ostream* out) {
    *out << "total" << c.total;
}

class TillCustomerNotes : public TillFixture, public ::testing::WithParamInterface<NotesCase> {};

TEST_P(TillCustomerNotes, CustomerLaysNotesByTheBandOfTheRoundedAmount) {
    const NotesCase& c = GetParam();
    LoadTill();
    // No row that lays notes expects 7, so a 7 afterwards proves that the till left the count
    // alone. The count is static and has to be set for each run.
    CashierCounter::NoOfNotesToSumbit = 7;
    till().TotalAmount = c.total;
    till().ReceiveMessage("ClickCustomer");

    EXPECT_EQ(till().CustomerWillGive, c.willGive);
    EXPECT_EQ(Text("CustomerGave"), "$" + std::to_string(c.willGive));
    EXPECT_EQ(CashierCounter::NoOfNotesToSumbit, c.notes);
    int laid = 0;
    // All six kinds are summed, so a note of the wrong kind cannot slip by the check of the
    // expected one.
    for (const char* name : {"Note0", "Note1", "Note2", "Note3", "Note4", "Note5"})
        laid += CountNamed(name);
    if (*c.noteName == '\0') {
        EXPECT_EQ(laid, 0);
        EXPECT_FLOAT_EQ(till().CashtoGivePlace.x, counter_places::kFirstNotePlace.x);
    } else {
        const std::vector<GameObject*> notes = ObjectsNamed(c.noteName);
        // Fatal on purpose: the loop and notes.back() below need exactly this many notes.
        ASSERT_EQ(static_cast<int>(notes.size()), c.notes);
        EXPECT_EQ(laid, c.notes);
        for (int i = 0; i < c.notes; ++i) {
            // The place moves 0.1 to the right before each note is laid, so three notes lie at
            // 0.1, 0.2 and 0.3 from the start and none at the start itself.
            EXPECT_NEAR(notes[i]->position().x, counter_places::kFirstNotePlace.x + 0.1f * (i + 1),
                        1e-4)
                << i;
            EXPECT_FLOAT_EQ(notes[i]->position().y, counter_places::kFirstNotePlace.y);
            EXPECT_FLOAT_EQ(notes[i]->position().z, 0);
        }
        EXPECT_EQ(till().CloneNotes.get(), notes.back());
    }

    // The change is due even where no notes were laid: 201 is rounded to 210 and leaves 9.
    till().ReceiveMessage("KeyPressTotal");
    EXPECT_EQ(till().TotalAmount, c.willGive - c.total);
}

// The rounded amount picks the kind: 20 and 40 give Note3, 60 to 90 Note4, 150 Note5. 210 and 0
// lay nothing and keep the 7.
INSTANTIATE_TEST_SUITE_P(
    Bands, TillCustomerNotes,
    ::testing::Values(NotesCase{17, 20, 2, "Note3"}, NotesCase{40, 40, 4, "Note3"},
                      NotesCase{51, 60, 3, "Note4"}, NotesCase{60, 60, 3, "Note4"},
                      NotesCase{61, 70, 3, "Note4"}, NotesCase{70, 70, 3, "Note4"},
                      NotesCase{90, 90, 4, "Note4"}, NotesCase{150, 150, 3, "Note5"},
                      NotesCase{201, 210, 7, ""}, NotesCase{0, 0, 7, ""}));

}  // namespace
