/*
 * Runs the bagging of one product as a timed sequence, started by a contact with the trigger. The
 * goods are frozen, then destroyed, and the bag slides out. After that either the next product is
 * spawned or, once the counter's product count matches its number of goods, the customer can be
 * tapped to pay.
 */
#include "payment/bag_trigger.hpp"

#include "core/game_manager.hpp"
#include "counter/cashier_counter.hpp"
#include "payment/products_drag.hpp"
#include "platform/box_collider_2d.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/sprite_button.hpp"

using platform::ObjectRef;
using platform::WaitSeconds;

namespace {
void Show(const ObjectRef& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void BagTrigger::OnTriggerEnter2D(platform::GameObject& other) { StartSequence(TakeGoods(other.ref())); }

platform::Sequence BagTrigger::TakeGoods(ObjectRef goods) {
    // Read before the first wait, so a later change of the flag does not affect this sequence.
    const bool byCash = GameManager::Instance().GamebyCash;
    Show(HandProductToBag, false);
    if (goods) StopDragging(*goods);
    if (BagTouchPaticle) BagTouchPaticle->Play();
    co_await WaitSeconds{kTakeSeconds};

    // Checked again, as the goods may have gone during the wait.
    if (goods) Destroy(*goods);
    co_await WaitSeconds{kSlideOutAfterSeconds};

    SlideOut();
    if (!Spawner) co_return;
    if (CashierCounter::ProductCounter != CashierCounter::NoOfGoods) {
        CallNextGoods(byCash);
        co_return;
    }
    co_await WaitSeconds{kCustomerReadySeconds};
    LetCustomerPay();
}

void BagTrigger::StopDragging(platform::GameObject& goods) const {
    if (auto* drag = goods.Get<ProductsDrag>()) drag->SetEnabled(false);
    if (auto* box = goods.Get<platform::BoxCollider2D>()) box->SetEnabled(false);
}

void BagTrigger::SlideOut() {
    engine()
        .tweens()
        .MoveTo(gameObject(), kOutside, kSlideSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoop(platform::LoopType::None)
        .SetDelay(kSlideDelay);
    // The box goes off at once, before the delayed slide begins, so the leaving bag takes no
    // further goods.
    if (auto* box = gameObject().Get<platform::BoxCollider2D>()) box->SetEnabled(false);
}

void BagTrigger::CallNextGoods(bool byCash) {
    Spawner->SpawnProduct();
    Spawner->SpawnPriceTag();
    if (!byCash) platform::Log("by not cash");
}

void BagTrigger::LetCustomerPay() {
    // The spawner was last checked before a wait.
    if (!Spawner) return;
    if (ObjectRef customer = Spawner->CloneCustomer)
        if (auto* button = customer->Get<platform::SpriteButton>()) button->SetEnabled(true);
    Show(DialogEnterAndPlus, false);
    Show(DialogTapCustomer, true);
}
