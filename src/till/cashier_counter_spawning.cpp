#include <climits>
#include <string>

#include "core/game_manager.hpp"
#include "core/object_switches.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"
#include "platform/sprite_button.hpp"
#include "shopping/cash_play_shopping.hpp"
#include "till/cashier_counter.hpp"
#include "till/counter_places.hpp"
#include "till/products_drag.hpp"
#include "voice/speaker.hpp"

// A customer walks in, and the goods ride in on the belt one at a time, each with its price tag.

namespace {

using platform::Ease;
using platform::LoopType;
using platform::WaitSeconds;

using counter_places::kCustomerAtCounter;
using counter_places::kGoodsAtCounter;
using counter_places::kPriceTagAtCounter;
constexpr double kTweenDelay = 0.01;
// The first customer of a counter sets off at once and walks in briskly, so that a tap on a
// level plays within about two seconds; the ones after take their time, as a queue does.
constexpr CashierCounter::Entrance kBriskEntrance{0, 0.6};
constexpr CashierCounter::Entrance kUnhurriedEntrance{1, 2};
// The goods ride in a moment after the customer has reached the counter.
constexpr double kGoodsAfterArrival = 0.1;
constexpr int kGoodsSortingOrder = 13;

// A uniform index into a list of n entries; 0 for an empty list.
int DrawIndex(platform::Random& random, std::size_t n) {
    return random.Range(0, static_cast<int>(n));
}

}  // namespace

void CashierCounter::PlayTarrgetWindow() {
    switches::SetShown(TargetWindowDialog, false);
    SpawnCustomer();
    switches::SetShown(PauseButton, true);
}

void CashierCounter::SpawnCustomer() {
    platform::Log("total customers are" + std::to_string(GameManager::Instance().totalCustomer));
    const bool shopping = InShoppingMode();
    customerHasLollipop_ = false;
    customerAtCounter_ = false;
    switches::SetShown(DelightedCustomer, false);
    ChooseBagPicture();
    StartSequence(CusSpwaner(customerCameBefore_ ? kUnhurriedEntrance : kBriskEntrance));
    customerCameBefore_ = true;
    if (TimmerMover)
        engine().tweens().PanelXTo(*TimmerMover, 0, 2).SetEase(Ease::Linear).SetDelay(1.1);
    if (shopping) {
        NoOfGoods = static_cast<std::int32_t>(CashPlayObject->CloneItemToBuy.size());
        platform::Log("no of goods =" + std::to_string(NoOfGoods));
        return;
    }
    // Both ends included; a MaxOrder at the top of the range cannot be one higher.
    const int upper = MaxOrder < INT_MAX ? MaxOrder + 1 : MaxOrder;
    RandGoodsNo = engine().random().Range(MinOrder, upper);
    // Every customer brings something to pay for.
    if (RandGoodsNo < 1) RandGoodsNo = 1;
    NoOfGoods = RandGoodsNo;
}

platform::Sequence CashierCounter::CusSpwaner(Entrance entrance) {
    if (entrance.waitSeconds > 0) co_await WaitSeconds{entrance.waitSeconds};
    if (platform::ObjectRef customer = CopyDrawn(Customers, randCustomer, SpawanPosCus)) {
        CloneCustomer = customer;
        engine()
            .tweens()
            .MoveTo(*CloneCustomer, kCustomerAtCounter, entrance.walkSeconds)
            .SetEase(Ease::Linear)
            .SetLoop(LoopType::None)
            .SetDelay(kTweenDelay);
    }
    co_await WaitSeconds{entrance.walkSeconds};
    customerAtCounter_ = true;
    co_await WaitSeconds{kGoodsAfterArrival};
    switches::SetComponentEnabled<platform::SpriteAnimator>(CloneCustomer, true);
    SpawnProduct();
    StartSequence(PriceTagSpawn());
    SetBeltRunning(true);
}

void CashierCounter::SpawnProduct() {
    switches::SetShown(EnterAmountandPlus, true);
    StartSequence(ProductsSpawn());
    ProductCounter += 1;
    SetBeltRunning(true);
}

void CashierCounter::SpawnPriceTag() {
    StartSequence(PriceTagSpawn());
}

platform::Sequence CashierCounter::ProductsSpawn() {
    const bool shopping = InShoppingMode();
    if (shopping) ProductNo += 1;
    co_await WaitSeconds{0.4};
    const platform::ObjectRef goods = shopping ? CopyShoppingListGoods() : CopyRandomGoods();
    if (goods) {
        CloneProduct = goods;
        engine()
            .tweens()
            .MoveLocalTo(*goods, kGoodsAtCounter, 3)
            .SetEase(Ease::Linear)
            .SetLoop(LoopType::None)
            .SetDelay(kTweenDelay);
    }
    co_await WaitSeconds{3.1};
    SetBeltRunning(false);
    if (shopping && goods) {
        // Shelf items cannot be dragged: the good gets what the plus key switches on.
        goods->Add<ProductsDrag>().SetEnabled(false);
        platform::Vec2 size{1, 1};
        if (auto* sprite = goods->Get<platform::Sprite>()) size = sprite->size;
        goods->Add<platform::BoxCollider2D>(size).SetEnabled(false);
    }
    OfferPriceTagKey();
}

platform::ObjectRef CashierCounter::CopyDrawn(const std::vector<platform::ObjectRef>& list,
                                              int& drawn, platform::Vec2 at) {
    drawn = DrawIndex(engine().random(), list.size());
    if (drawn >= static_cast<int>(list.size()) || !list[drawn]) return {};
    return Instantiate(*list[drawn], at).ref();
}

platform::ObjectRef CashierCounter::CopyRandomGoods() {
    return CopyDrawn(Products, randProduct, SpawnPosProd);
}

// The good now due from the shopping list, shown on the belt at full size; the hidden list item
// stays where it is. A list that has run out (or was left empty by the scene) gives nothing.
platform::ObjectRef CashierCounter::CopyShoppingListGoods() {
    if (!CashPlayObject) return {};
    const std::vector<platform::ObjectRef>& list = CashPlayObject->CloneItemToBuy;
    if (ProductNo < 0 || ProductNo >= static_cast<std::int32_t>(list.size()) || !list[ProductNo])
        return {};
    platform::GameObject& goods = Instantiate(*list[ProductNo], SpawnPosProd);
    goods.SetActive(true);
    if (auto* sprite = goods.Get<platform::Sprite>()) sprite->sortingOrder = kGoodsSortingOrder;
    goods.SetLocalScale({1, 1, 0});
    if (auto* button = goods.Get<platform::SpriteButton>()) goods.Remove(*button);
    if (auto* box = goods.Get<platform::BoxCollider3D>()) goods.Remove(*box);
    return goods.ref();
}

// The price on the tag is due: every digit key takes presses, so a wrong one shows what was
// pressed, and the key of the price pulses.
void CashierCounter::OfferPriceTagKey() {
    const std::array<const ObjectRef*, 10> keys = DigitKeys();
    priceDue_ = 0;
    for (int d = 1; d <= 9; ++d)
        if (ClonePriceTag && ClonePriceTag->tag == std::to_string(d)) priceDue_ = d;
    for (const ObjectRef* key : keys) switches::SetButtonEnabled(*key, priceDue_ != 0);
    StopDigitPulses();
    PulsePriceKey();
    // The good is named as it stops, so the child hears "milk", then keys its price.
    if (CloneProduct)
        if (const auto* picture = CloneProduct->Get<platform::Sprite>())
            voice::SayGoods(picture->picture);
}

platform::Sequence CashierCounter::PriceTagSpawn() {
    co_await WaitSeconds{0.5};
    if (platform::ObjectRef tag = CopyDrawn(PricesTag, randPriceTag, SpawanPriceTag)) {
        ClonePriceTag = tag;
        engine()
            .tweens()
            .MoveTo(*ClonePriceTag, kPriceTagAtCounter, 3)
            .SetEase(Ease::Linear)
            .SetLoop(LoopType::None)
            .SetDelay(kTweenDelay);
        // The tag travels with its good, into the bag and out of the scene with it.
        if (CloneProduct) ClonePriceTag->SetParent(CloneProduct.get());
    }
    co_await WaitSeconds{3.1};
}

void CashierCounter::SetBeltRunning(bool on) {
    switches::SetComponentEnabled<platform::SpriteAnimator>(ProductSlider, on);
}
