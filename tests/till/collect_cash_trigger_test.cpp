/*
 * The tests drop notes on the money box and step the engine frame by frame to watch what follows.
 * Notes raise CollectCashTrigger::NoteCounter until the expected number is reached; after a delay
 * the box lays copies of its own notes on the counter as change and sets
 * PurseTrigger::NoteGiveCount to their number. Both counters are static and so are shared by all
 * triggers of their class. With no change due, the bill is printed instead. The frame numbers rest
 * on 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/counter_fixture.hpp"
#include "till/counter_places.hpp"
#include "till/my_money_drag.hpp"

using namespace platform;

namespace {

class MoneyBox : public CounterFixture {
protected:
    // The counter has to be built before a customer can be brought to it. The hint hand is
    // switched on by hand so that the first test can see the last note switch it off.
    void SetUp() override {
        BuildCounter();
        NewCustomer();
        Object("HandMoneyToBankIndication").SetActive(true);
    }

    // The change copies lying on the counter, in the order they were laid.
    std::vector<GameObject*> ChangeCopies() {
        std::vector<GameObject*> copies;
        // A destroyed root may still be in the list, so it is passed over. The pointers are
        // borrowed from the scene and hold only while those objects live.
        for (auto& root : engine.scene().roots())
            if (!root->destroyed() && root->Get<MyMoneyDrag>()) copies.push_back(root.get());
        return copies;
    }
};

TEST_F(MoneyBox, CountsTheCustomersNotesAndPaysOutAfterTheLast) {
    // A change of 8 is laid as 5 + 2 + 1, hence the three copies at the end.
    till().TotalAmount = 8;
    ShowMoneyBox(3);
    GameObject& other = NewObject("toy", "Other", {-7, -4, 0});
    // The toy is not made as "Cash", so the box must neither remove nor count it.
    DropOnto(other, MoneyBoxAt());
    EXPECT_TRUE(engine.Find("toy"));
    EXPECT_EQ(CollectCashTrigger::NoteCounter, 0);

    for (int i = 1; i <= 3; ++i) {
        const std::string name = "note " + std::to_string(i);
        DropOnto(NewObject(name, "Cash", {-7, -4, 0}), MoneyBoxAt());
        EXPECT_FALSE(engine.Find(name)) << name;
        EXPECT_EQ(CollectCashTrigger::NoteCounter, i);
        EXPECT_EQ(Object("HandMoneyToBankIndication").activeSelf(), i < 3);
    }
    BoxCollider2D& purseBox = *purse().gameObject().Get<BoxCollider2D>();
    // The payout has two steps, counted from the last drop. After 60 frames the purse can be
    // touched and the box notes stop being triggers; 30 frames later, 1.5 seconds in all, the
    // change is laid. Checking one frame before each step pins the delay from both sides.
    RunFrames(59);
    EXPECT_FALSE(purseBox.enabled());
    EXPECT_TRUE(boxNote(0).Get<BoxCollider2D>()->isTrigger);
    RunFrames(1);
    EXPECT_TRUE(purseBox.enabled());
    for (int entry = 0; entry < 3; ++entry)
        EXPECT_FALSE(boxNote(entry).Get<BoxCollider2D>()->isTrigger);
    RunFrames(29);
    EXPECT_TRUE(ChangeCopies().empty());
    RunFrames(1);
    EXPECT_EQ(ChangeCopies().size(), 3u);
    EXPECT_EQ(PurseTrigger::NoteGiveCount, 3);
}

// Change copies lie on the box and touch it; a contact after the count is complete must not
// pay out again.
TEST_F(MoneyBox, PaysOutOnlyOncePerCustomer) {
    PayWithOneNote(9);
    ASSERT_EQ(ChangeCopies().size(), 3u);
    DropOnto(NewObject("toy", "Other", {-7, -4, 0}), MoneyBoxAt());
    // Three seconds is twice the payout delay, so a second payout would have shown by now.
    RunSeconds(3);
    EXPECT_EQ(ChangeCopies().size(), 3u);
    EXPECT_EQ(PurseTrigger::NoteGiveCount, 3);
}

// Once the count is complete the box takes no further note: one more of the customer's kind
// stays whole, the count stays, and the change is laid once.
TEST_F(MoneyBox, TakesNoNoteAfterTheCountIsComplete) {
    PayWithOneNote(4);
    ASSERT_EQ(CollectCashTrigger::NoteCounter, 1);
    DropOnto(NewObject("late note", "Cash", {-7, -4, 0}), MoneyBoxAt());
    RunSeconds(3);
    EXPECT_TRUE(engine.Find("late note"));
    EXPECT_EQ(CollectCashTrigger::NoteCounter, 1);
    // A change of 4 is laid as 2 + 2, so a second payout would make four copies.
    EXPECT_EQ(ChangeCopies().size(), 2u);
}

// Paying out hides the box's own notes, as the first loop confirms. Opening the box again has to
// bring them back, or the next customer's change would have nothing showing in it.
TEST_F(MoneyBox, ShownAgainItShowsItsNotesAgain) {
    PayWithOneNote(4);
    for (int entry = 0; entry < 3; ++entry) ASSERT_FALSE(boxNote(entry).activeSelf());
    Object("MoneyBox").SetActive(false);  // the bill closes the box
    Object("MoneyBox").SetActive(true);   // the total key opens it for the next customer
    for (int entry = 0; entry < 3; ++entry) EXPECT_TRUE(boxNote(entry).activeSelf());
}

struct ChangeCase {
    int change;
    std::vector<int> entries;  // copies laid, in order: 0 = the 1, 1 = the 2, 2 = the 5
    int anchor;                // entry the hint hand starts from; -1 for none
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << "change " << c.change;
}

class ChangeTable : public MoneyBox, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTable, LaysTheChangeWithTheHintAndPutsTheBoxNotesAway) {
    const ChangeCase c = GetParam();
    PayWithOneNote(c.change);

    const std::vector<GameObject*> copies = ChangeCopies();
    ASSERT_EQ(copies.size(), c.entries.size());
    // For 10 and -1 this 0 is just the value from before: the box does not write the count for a
    // change outside 0 to 9.
    EXPECT_EQ(PurseTrigger::NoteGiveCount, static_cast<int>(c.entries.size()));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        GameObject& note = boxNote(c.entries[i]);
        EXPECT_EQ(copies[i]->name, note.name);
        const Vec3 at = note.position();
        // Each copy lies 0.3 above the box note it was made from, at depth 0. Two of the same
        // value share one spot, as with the 2 + 2 for a change of 4.
        EXPECT_EQ(copies[i]->position(), (Vec3{at.x, at.y + 0.3f, 0}));
        EXPECT_TRUE(copies[i]->Get<MyMoneyDrag>()->enabled());
        const BoxCollider2D& box = *copies[i]->Get<BoxCollider2D>();
        EXPECT_TRUE(box.enabled());
        EXPECT_FALSE(box.isTrigger);
    }
    // The box remembers just the last copy it laid. The guard is needed because back() on an empty
    // vector is undefined.
    if (!copies.empty()) {
        EXPECT_EQ(moneyBox().CloneChangeBack.get(), copies.back());
    }

    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_FALSE(boxNote(entry).activeSelf());
        EXPECT_FALSE(boxNote(entry).Get<BoxCollider2D>()->enabled());
    }

    GameObject& hand = Object("HandReturnMoney");
    EXPECT_EQ(hand.activeSelf(), c.anchor >= 0);
    RunFrames(23);
    EXPECT_EQ(hand.position(), ChangeHandHome());
    if (c.anchor < 0) {
        EXPECT_EQ(engine.tweens().CountFor(hand), 0);
        return;
    }
    RunFrames(1);  // 0.4 s: the hand jumps 0.2 left of its anchor note and glides home
    const Vec3 anchor = boxNote(c.anchor).position();
    EXPECT_NEAR(hand.position().x, anchor.x - 0.2f, 0.01f);
    EXPECT_NEAR(hand.position().y, anchor.y, 0.01f);
    // Ninety frames are one whole glide of 60 and half of the next, so the hand is expected midway
    // between its start and its home.
    RunFrames(90);  // half way through its second glide: it loops without end
    EXPECT_NEAR(hand.position().x, (anchor.x - 0.2f + ChangeHandHome().x) / 2, 0.01f);
    EXPECT_NEAR(hand.position().y, (anchor.y + ChangeHandHome().y) / 2, 0.01f);
}

// The anchor is often the last note laid, but not by rule: for 3, laid as 2 + 1, the hand starts
// from the 2. So it is written out in each row and not worked out from the entries.
INSTANTIATE_TEST_SUITE_P(ZeroToNine, ChangeTable,
                         ::testing::Values(ChangeCase{1, {0}, 0}, ChangeCase{2, {1}, 1},
                                           ChangeCase{3, {1, 0}, 1}, ChangeCase{4, {1, 1}, 1},
                                           ChangeCase{5, {2}, 2}, ChangeCase{6, {2, 0}, 0},
                                           ChangeCase{7, {2, 1}, 1}, ChangeCase{8, {2, 1, 0}, 0},
                                           ChangeCase{9, {2, 1, 1}, 1}, ChangeCase{0, {}, -1},
                                           ChangeCase{10, {}, -1}, ChangeCase{-1, {}, -1}),
                         [](const auto& info) {
                             // GoogleTest allows no minus sign in a test name, so -1 is spelled
                             // out.
                             const int c = info.param.change;
                             return c < 0 ? std::string("Minus1") : "Change" + std::to_string(c);
                         });

TEST_F(MoneyBox, NoChangeDuePrintsTheBillAtOnce) {
    PurseTrigger::NoteGiveCount = 0;
    PayWithOneNote(0);
    EXPECT_EQ(log.Count("calling funtion if 0"), 1);
    // One note was paid, yet the counter reads 0 and not 1, because printing the bill has already
    // cleared it.
    EXPECT_EQ(CollectCashTrigger::NoteCounter, 0);
    EXPECT_EQ(PurseTrigger::NoteGiveCount, 0);
    EXPECT_FALSE(Object("MoneyBox").activeSelf());  // the bill closes the box
    RunSeconds(0.5);
    EXPECT_EQ(Object("Bill").position(), Vec3{counter_places::kBillPlace});
}

TEST_F(MoneyBox, AChangeOutsideZeroToNineLeavesTheNoteCountAlone) {
    OpenPurse();
    // The planted 2 shows that the count is left alone and not set to 0. No bill is printed
    // either, so the box stays open.
    PurseTrigger::NoteGiveCount = 2;
    PayWithOneNote(12);
    EXPECT_EQ(PurseTrigger::NoteGiveCount, 2);
    EXPECT_EQ(log.Count("calling funtion if 0"), 0);
    EXPECT_TRUE(Object("MoneyBox").activeSelf());
}

}  // namespace
