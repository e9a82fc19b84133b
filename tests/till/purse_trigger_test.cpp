#include <gtest/gtest.h>

#include <string>

#include "support/counter_fixture.hpp"
#include "till/counter_places.hpp"

using namespace platform;

namespace {

class Purse : public CounterFixture {
protected:
    void SetUpCustomer(int bags) {
        SaveProgress([bags](GameSaveData& d) { d.UserBags = bags; });
        BuildCounter();
        NewCustomer();
        OpenPurse();
    }
    GameObject& changeHand() { return Object("HandReturnMoney"); }
    void ExpectHandParked() {
        EXPECT_FALSE(changeHand().activeSelf());
        EXPECT_EQ(changeHand().position(), Vec3{counter_places::kChangeHandPark});
    }
};

class ChangeNotes : public Purse, public ::testing::WithParamInterface<int> {};

TEST_P(ChangeNotes, TheLastNotePrintsTheBillAndTheBillSendsTheCustomerAway) {
    const int n = GetParam();
    SetUpCustomer(2);
    PurseTrigger::NoteGiveCount = n;
    ShowMoneyBox(1);  // its count is not complete: it only waits to be closed by the bill
    for (int i = 1; i <= n; ++i) {
        changeHand().SetActive(true);
        const std::string name = "change " + std::to_string(i);
        DropOnto(NewChangeNote(name, {-7, -4, 0}), PurseAt());
        EXPECT_FALSE(engine.Find(name));
        EXPECT_EQ(purse().CountNotes, i);
        ExpectHandParked();
        EXPECT_EQ(Object("MoneyBox").activeSelf(), i < n);
    }
    if (n == 0) purse().GentrateBil();  // the money box prints it when no change is due

    RunFrames(29);
    EXPECT_FALSE(engine.Find("Bill"));
    RunFrames(1);  // 0.5 s after the last change note
    ASSERT_TRUE(engine.Find("Bill"));
    GameObject& bill = Object("Bill");
    EXPECT_EQ(bill.position(), Vec3{counter_places::kBillPlace});
    EXPECT_EQ(purse().BillClone.get(), &bill);
    RunFrames(29);
    EXPECT_FALSE(bill.Get<BillDrag>()->enabled());
    RunFrames(1);
    EXPECT_TRUE(bill.Get<BillDrag>()->enabled());
    EXPECT_TRUE(Object("HandBillToCustomer").activeSelf());

    // The bill goes in by drag.
    const Vec2 purseAt{PurseAt().x, PurseAt().y};
    Press(counter_places::kBillPlace);
    Move(purseAt);
    EXPECT_FALSE(engine.Find("Bill"));
    EXPECT_EQ(purse().CountNotes, n + 1);
    EXPECT_FALSE(Object("HandBillToCustomer").activeSelf());
    EXPECT_FALSE(purse().gameObject().Get<BoxCollider2D>()->enabled());
    Release(purseAt);
    till().CashtoGivePlace = {3.4f, 1.5f};  // where the last of this customer's notes was laid

    RunFrames(58);  // one frame short of 1 s after the bill went in
    EXPECT_FALSE(againWork().activeSelf());
    EXPECT_EQ(till().BagsCounter, 2);
    RunFrames(1);
    EXPECT_TRUE(againWork().activeSelf());
    EXPECT_FALSE(Object("CustomerGivingCash").activeSelf());
    EXPECT_EQ(till().BagsCounter, 1);
    EXPECT_EQ(till().BagsCountertxt->text(), "1");
    EXPECT_EQ(till().CashtoGivePlace.x, counter_places::kFirstNotePlace.x);
    EXPECT_EQ(till().CashtoGivePlace.y, counter_places::kFirstNotePlace.y);
    EXPECT_EQ(Object("TimmerMover").Get<UiPanel>()->anchoredX(), -615);

    GameObject& customer = *till().CloneCustomer;
    RunFrames(1);
    EXPECT_EQ(customer.position(),
              Vec3{counter_places::kCustomerAtCounter});  // walks after a 0.02 s delay
    RunSeconds(1.03);
    EXPECT_NEAR(customer.position().x, 12.56f, 1e-4);
    EXPECT_NEAR(customer.position().y, -0.65f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(NoneToThree, ChangeNotes, ::testing::Values(0, 1, 2, 3));

// The open purse takes only what is the customer's: the change due, then the printed bill.
// Anything else that touches it (the bag sliding past, a customer's note, a good, the bill
// before the change is in, a change note once all change is in) stays whole and uncounted.
TEST_F(Purse, TakesOnlyTheChangeDueAndThenTheBill) {
    SetUpCustomer(2);
    PurseTrigger::NoteGiveCount = 1;
    struct Stranger {
        const char* name;
        const char* tag;
    };
    for (const Stranger& s : {Stranger{"stray bag", ""}, Stranger{"customer note", "Cash"},
                              Stranger{"good", "Goods"}}) {
        GameObject& thing = NewObject(s.name, s.tag, {-7, -4, 0});
        thing.Add<NotesDrag>().SetEnabled(true);
        DropOnto(thing, PurseAt());
        EXPECT_TRUE(engine.Find(s.name)) << s.name;
        EXPECT_EQ(purse().CountNotes, 0) << s.name;
    }
    DropOnto(NewBill({-7, -4, 0}), PurseAt());
    EXPECT_TRUE(engine.Find("Bill")) << "no bill before the change";
    EXPECT_EQ(purse().CountNotes, 0);

    // A change note that cannot be carried now (one already taken) is not taken again.
    GameObject& held = NewChangeNote("held", {-7, -3, 0});
    held.Get<MyMoneyDrag>()->SetEnabled(false);
    DropOnto(held, PurseAt());
    EXPECT_TRUE(engine.Find("held"));
    EXPECT_EQ(purse().CountNotes, 0);

    DropOnto(NewChangeNote("change", {-7, -3, 0}), PurseAt());
    EXPECT_FALSE(engine.Find("change"));
    EXPECT_EQ(purse().CountNotes, 1);
    DropOnto(NewChangeNote("one too many", {-7, -2, 0}), PurseAt());
    EXPECT_TRUE(engine.Find("one too many"));
    EXPECT_EQ(purse().CountNotes, 1);

    // With the change in, only the bill just printed goes in, not another copy of it.
    GameObject& printed = NewBill({-7, -1, 0});
    GameObject& other = engine.scene().Instantiate(*purse().Bill, {-6, -1, 0}, 0);
    other.name = "other bill";
    other.Get<BillDrag>()->SetEnabled(true);
    DropOnto(other, PurseAt());
    EXPECT_TRUE(engine.Find("other bill"));
    EXPECT_EQ(purse().CountNotes, 1);
    DropOnto(printed, PurseAt());
    EXPECT_EQ(purse().CountNotes, 2);
}

TEST_F(Purse, ACustomerLeavingWithoutABagLeavesTheCountAtNone) {
    SetUpCustomer(0);
    PurseTrigger::NoteGiveCount = 0;
    DropOnto(NewBill({-7, -4, 0}), PurseAt());
    RunSeconds(1);
    EXPECT_EQ(till().BagsCounter, 0);
    EXPECT_EQ(till().BagsCountertxt->text(), "0");
}

// The change hint loops without end; the purse stops it when it parks the hand, so that the
// next customer's hint glides back to the parking place.
TEST_F(Purse, TheChangeHintStaysParkedAndTheNextOneGlidesBackToThePark) {
    SetUpCustomer(2);
    PayWithOneNote(1);
    RunSeconds(1);  // the hint runs
    DropOnto(*moneyBox().CloneChangeBack, PurseAt());
    RunSeconds(1.5);
    ExpectHandParked();
    EXPECT_EQ(engine.tweens().CountFor(changeHand()), 0);

    // The next customer: the box is shown again and pays out again.
    PurseTrigger::NoteGiveCount = 0;
    purse().CountNotes = 0;
    CollectCashTrigger::NoteCounter = 0;
    for (int entry = 0; entry < 3; ++entry) {
        boxNote(entry).Get<BoxCollider2D>()->SetEnabled(true);
        boxNote(entry).Get<BoxCollider2D>()->isTrigger = true;
    }
    PayWithOneNote(1);
    EXPECT_EQ(engine.tweens().CountFor(changeHand()), 1);
    RunFrames(24 + 30);  // half way through the glide
    const Vec3 start = boxNote(0).position() + Vec3{-0.2f, 0, 0};
    EXPECT_NEAR(changeHand().position().x, (start.x + counter_places::kChangeHandPark.x) / 2,
                0.01f);
    EXPECT_NEAR(changeHand().position().y, (start.y + counter_places::kChangeHandPark.y) / 2,
                0.01f);
}

}  // namespace
