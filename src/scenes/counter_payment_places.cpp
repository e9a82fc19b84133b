#include <string>

#include "money/current_currency.hpp"
#include "money/money_piece.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/particle_effect.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"

// The bag at the end of the counter, the money box under the till machine and the customer's
// purse. The three take what is dropped on them through trigger boxes, so their boxes must not
// reach anything that lies still nearby:
// - the bag waits behind the calculator at (6, 1) with its box off, and slides in to (0.3, 0.9);
// - the money box's box covers the whole box a child sees; it counts only the customer's notes,
//   so the notes of 1, 2 and 5 in its compartments and their change copies laid on it are left
//   alone;
// - the purse, inside the customer's offer of cash, opens its box once all notes are in.

namespace {
using namespace counter_order;
using counter_place::kMoneyBox;
using pieces::Picture;

constexpr platform::Vec2 kBagSize{1.4f, 1.75f};
// The notes in the box are as big as a child's fingertip needs (20 x 10.5 mm), one to each of
// the box's three compartments.
constexpr platform::Vec2 kMoneyBoxSize{6.3f, 2.1f};
constexpr float kNoteNumberHeight = 0.5f;
constexpr float kCoinNumberHeight = 0.45f;
constexpr platform::Vec2 kRobotPlace{-1.3f, 0.9f};
constexpr platform::Vec2 kRobotSize{1.2f, 1.65f};
constexpr platform::Vec2 kHeartSize{0.9f, 0.82f};
constexpr float kBoxNoteRise = 0.2f;
constexpr float kBoxNoteSpacing = 2.05f;
constexpr platform::Vec2 kPurseSize{1.4f, 1.12f};
constexpr platform::Color kNoteInk{40, 70, 30, 255};

void BuildBag(CounterParts& parts) {
    platform::GameObject& bag =
        Picture(*parts.scene, parts.root, "ShoppingBag", "counter/shopping_bag",
                counter_place::kBagOut, kBagSize, kBag);
    bag.Add<platform::BoxCollider2D>(kBagSize, true).SetEnabled(false);
    bag.Add<platform::ParticleEffect>();
    parts.ShoppingBag = &bag;
    // The plain paper bag a customer gets when no bag is left: drawn over the bag's own
    // picture, which the till hides meanwhile.
    platform::GameObject& paper = Picture(*parts.scene, &bag, "PaperBag", "counter/paper_bag",
                                          counter_place::kBagOut, kBagSize, kBag);
    paper.SetActive(false);
    parts.PaperBag = &paper;
}

// The robot a child can buy: it stands beside the bag and carries each keyed good into it.
void BuildRobotHelper(CounterParts& parts) {
    platform::GameObject& robot = Picture(*parts.scene, parts.root, "RobotHelper",
                                          "counter/robot_helper", kRobotPlace, kRobotSize, kBag);
    robot.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob).speed = 0.8f;
    robot.SetActive(false);
    parts.RobotHelper = &robot;

    // The heart over a customer who was given a lollipop; the till puts it in place.
    platform::GameObject& heart = Picture(*parts.scene, parts.root, "DelightedCustomer",
                                          "counter/heart", {0, 0}, kHeartSize, kHint);
    heart.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Pulse);
    heart.SetActive(false);
    parts.DelightedCustomer = &heart;
}

void BuildMoneyBox(CounterParts& parts) {
    platform::Scene& s = *parts.scene;
    platform::GameObject& box = Picture(s, parts.root, "MoneyBox", "counter/money_box", kMoneyBox,
                                        kMoneyBoxSize, counter_order::kMoneyBox);
    box.tag = counter_tag::kCash;
    box.Add<platform::BoxCollider2D>(kMoneyBoxSize, true);
    parts.MoneyBox = &box;

    // The change is the currency's own: coins of 1 and 2 where it has them.
    const money::Currency currency = money::CurrentCurrency();
    const int values[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
        const money::MoneyPiece piece = money::PieceOf(currency, values[i]);
        const std::string value = std::to_string(values[i]);
        platform::GameObject& note =
            Picture(s, &box, "NotesInBox_" + value, piece.picture,
                    {kMoneyBox.x + (i - 1) * kBoxNoteSpacing, kMoneyBox.y + kBoxNoteRise},
                    piece.size, kBoxNote);
        note.tag = counter_tag::kChange;
        const bool coin = piece.kind == money::PieceKind::Coin;
        pieces::AddText(note, value, coin ? kCoinNumberHeight : kNoteNumberHeight, kBoxNote,
                        kNoteInk);
        note.Add<platform::BoxCollider2D>(piece.size, true);
        parts.NotesInBox.push_back(&note);
    }
    box.SetActive(false);
}

// The customer holds up the purse and says how much they will pay: a note of the currency and
// the amount with its sign.
void BuildCustomerOffer(CounterParts& parts) {
    platform::Scene& s = *parts.scene;
    platform::GameObject& offer = pieces::Place(s, parts.root, "CustomerGivingCash", {0, 0});
    Picture(s, &offer, "SpeechBubble", "counter/speech_bubble", {-2.9f, 2.7f}, {2.8f, 1.4f},
            kPurse);
    Picture(s, &offer, "CustomerGaveNote", money::PieceOf(money::CurrentCurrency(), 10).picture,
            {-3.65f, 2.83f}, {0.8f, 0.4f}, kPurse + 1);
    parts.CustomerGave = &pieces::FitIn(
        pieces::Text(s, &offer, "CustomerGave", "0", {-2.6f, 2.8f}, 0.7f, kPurse + 1), 1.6f);

    platform::GameObject& purse = Picture(s, &offer, "PurseBoxOn", "counter/purse",
                                          counter_place::kPurse, kPurseSize, kPurse);
    purse.Add<platform::BoxCollider2D>(kPurseSize, true).SetEnabled(false);
    parts.PurseBoxOn = &purse;
    parts.CustomerGivingCash = &offer;
    offer.SetActive(false);
}

}  // namespace

void BuildPaymentPlaces(CounterParts& parts) {
    BuildBag(parts);
    BuildRobotHelper(parts);
    BuildMoneyBox(parts);
    BuildCustomerOffer(parts);
    parts.AgainWork = &pieces::Place(*parts.scene, parts.root, "AgainWork", {0, 0});
    parts.AgainWork->SetActive(false);
}
