#include <cctype>
#include <string>

#include "language/current_language.hpp"
#include "money/amount_text.hpp"
#include "money/current_currency.hpp"
#include "money/money_piece.hpp"
#include "platform/animation_player.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/sprite_animator.hpp"
#include "scenes/counter_parts.hpp"
#include "scenes/scene_pieces.hpp"
#include "till/bill_drag.hpp"
#include "till/notes_drag.hpp"
#include "till/products_drag.hpp"

// The objects the till and the purse copy into the scene: customers, goods, price tags, the
// customer's notes, the bill and the small bag of a purchase. What the scripts switch on later
// starts switched off here: the customer's button (the bag enables it after the last good), the
// goods' drag and box (the plus key enables them) and the bill's drag (the purse enables it).

namespace {
using namespace counter_order;

constexpr int kCustomerLooks = 6;
constexpr platform::Vec2 kCustomerSize{2.6f, 5.2f};
// The part of the customer above the counter, where a tap reaches them.
constexpr platform::Vec3 kCustomerTapBox{1.6f, 2.8f, 0.2f};
constexpr platform::Vec3 kCustomerTapCentre{0, 0.6f, 0};
constexpr float kCustomerFramesPerSecond = 2;
constexpr platform::Vec2 kGoodsSize{1.15f, 1.15f};
constexpr platform::Vec2 kPriceTagSize{0.95f, 0.95f};
// In the white of the tag: the digit, and the sign beside it when the money has one.
constexpr float kTagTextY = -0.12f;
constexpr float kTagDigitHeight = 0.5f;
constexpr float kTagDigitAside = 0.08f;
constexpr float kTagSignHeight = 0.25f;
constexpr float kTagSignAside = 0.18f;
constexpr platform::Vec2 kBillSize{0.9f, 1.35f};

// "milk_carton" -> "MilkCarton". No good may be called "towel" or "pinkSoap": the drag sends
// objects of those names to fixed places.
std::string ObjectNameOf(const std::string& picture) {
    std::string name;
    bool startOfWord = true;
    for (char c : picture) {
        if (c == '_') {
            startOfWord = true;
            continue;
        }
        name += startOfWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startOfWord = false;
    }
    return name;
}

void BuildCustomers(CounterParts& parts) {
    for (int look = 1; look <= kCustomerLooks; ++look) {
        const std::string pictures = "customers/customer_" + std::to_string(look);
        platform::GameObject& customer =
            pieces::Template(*parts.scene, "Customer_" + std::to_string(look));
        customer.tag = counter_tag::kCustomer;
        pieces::AddPicture(customer, pictures + "_a", kCustomerSize, kCustomer);
        customer
            .Add<platform::SpriteAnimator>(
                std::vector<std::string>{pictures + "_a", pictures + "_b"},
                kCustomerFramesPerSecond)
            .SetEnabled(false);
        auto& tap = customer.Add<platform::BoxCollider3D>(kCustomerTapBox);
        tap.center = kCustomerTapCentre;
        customer.Add<platform::SpriteButton>(parts.till->ref(), "ClickCustomer").SetEnabled(false);
        parts.Customers.push_back(&customer);
    }
}

void BuildGoods(CounterParts& parts, const CounterSettings& settings) {
    for (const std::string& picture : settings.goods) {
        platform::GameObject& goods = pieces::Template(*parts.scene, ObjectNameOf(picture));
        goods.tag = counter_tag::kGoods;
        pieces::AddPicture(goods, "goods/" + picture, kGoodsSize, kGoods);
        goods.Add<ProductsDrag>().SetEnabled(false);
        goods.Add<platform::BoxCollider2D>(kGoodsSize).SetEnabled(false);
        // Always touchable, never in the physics: goods touched before their price is keyed
        // answer "not yet".
        goods.Add<platform::BoxCollider3D>(platform::Vec3{kGoodsSize.x, kGoodsSize.y, 0.2f});
        parts.Products.push_back(&goods);
    }
}

// The tag of each price tag is its price, the digit the child keys. The digit stays big; the
// currency's sign stands smaller beside it, on the side the language writes it ("3 €", "£3").
void BuildPriceTags(CounterParts& parts) {
    const std::string sign = money::SignOf(money::CurrentCurrency());
    const bool signBefore = money::SignPlaceIn(language::CurrentCode()) == money::SignPlace::Before;
    const float digitX = sign.empty() ? 0 : (signBefore ? kTagDigitAside : -kTagDigitAside);
    for (int price = 1; price <= 9; ++price) {
        const std::string digit = std::to_string(price);
        platform::GameObject& tag = pieces::Template(*parts.scene, "PriceTag_" + digit);
        tag.tag = digit;
        pieces::AddPicture(tag, "money/price_tag", kPriceTagSize, kPriceTag);
        platform::GameObject& label = tag.AddChild("PriceTagDigit_" + digit);
        label.SetLocalPosition({digitX, kTagTextY, 0});
        pieces::AddText(label, digit, kTagDigitHeight, kPriceTag + 1);
        if (sign.empty()) {
            parts.PricesTag.push_back(&tag);
            continue;
        }
        platform::GameObject& mark = tag.AddChild("PriceTagSign_" + digit);
        mark.SetLocalPosition({signBefore ? -kTagSignAside : kTagSignAside, kTagTextY, 0});
        pieces::AddText(mark, sign, kTagSignHeight, kPriceTag + 1);
        parts.PricesTag.push_back(&tag);
    }
}

// Entries 3, 4 and 5 (notes of 10, 20 and 50) are what customers pay with; the money box takes
// them by their tag. Each value is the currency's own note or coin.
void BuildNotes(CounterParts& parts) {
    const money::Currency currency = money::CurrentCurrency();
    for (int value : money::TillValues()) {
        const money::MoneyPiece piece = money::PieceOf(currency, value);
        const std::string v = std::to_string(value);
        platform::GameObject& note = pieces::Template(*parts.scene, "Note" + v);
        note.tag = counter_tag::kCash;
        pieces::AddPicture(note, piece.picture, piece.size, kCustomerNote);
        // The number shares the note's order: a note laid over another hides its number, so a
        // pile of two notes of 10 never reads as 100.
        pieces::AddText(note, v, 0.42f, kCustomerNote);
        note.Add<NotesDrag>();
        note.Add<platform::BoxCollider2D>(piece.size);
        parts.Notes.push_back(&note);
    }
}

void BuildBillAndSmallBag(CounterParts& parts) {
    platform::GameObject& bill = pieces::Template(*parts.scene, "Bill");
    bill.tag = counter_tag::kBill;
    pieces::AddPicture(bill, "counter/bill", kBillSize, kBill);
    bill.Add<BillDrag>().SetEnabled(false);
    bill.Add<platform::BoxCollider2D>(kBillSize);
    parts.Bill = &bill;

    platform::GameObject& bag = pieces::Template(*parts.scene, "SmallBagBuy");
    pieces::AddPicture(bag, "counter/small_bag", {1.1f, 1.1f}, kFlyingBag);
    bag.Add<platform::AnimationPlayer>(platform::AnimationPlayer::Motion::Bob, false);
    parts.SmallBagBuy = &bag;
}
}  // namespace

void BuildTemplates(CounterParts& parts, const CounterSettings& settings) {
    BuildCustomers(parts);
    BuildGoods(parts, settings);
    BuildPriceTags(parts);
    BuildNotes(parts);
    BuildBillAndSmallBag(parts);
}
