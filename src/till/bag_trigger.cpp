/*
 * Takes a keyed good that touches the bag and decides what follows. OnTriggerEnter2D lets through
 * only the spawner's current good while it can be dragged; TakeGoods then removes it, slides the
 * bag out and either calls the next good or lets the customer pay.
 */
#include "till/bag_trigger.hpp"

#include "core/game_manager.hpp"
#include "core/object_switches.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "till/cashier_counter.hpp"
#include "till/products_drag.hpp"

using platform::ObjectRef;
using platform::WaitSeconds;

// The bag takes only the goods the child has just keyed; a note or a bill dropped on it is left
// alone and goes back where it came from.
void BagTrigger::OnTriggerEnter2D(platform::GameObject& other) {
    if (!Spawner || Spawner->CloneProduct.get() != &other) return;
    const auto* drag = other.Get<ProductsDrag>();
    if (!drag || !drag->enabled()) return;
    StartSequence(TakeGoods(other.ref()));
}

platform::Sequence BagTrigger::TakeGoods(ObjectRef goods) {
    const bool byCash = GameManager::Instance().GamebyCash;
    switches::SetShown(HandProductToBag, false);
    // With its drag script off, the same good fails the check in OnTriggerEnter2D and cannot be
    // taken twice.
    StopDragging(goods);
    if (BagTouchPaticle) BagTouchPaticle->Play();
    engine().services().PlayEffect("Sounds/bag_drop");
    co_await WaitSeconds{kTakeSeconds};

    // The good may have gone during the wait, so the reference is tested again.
    if (goods) Destroy(*goods);
    co_await WaitSeconds{kSlideOutAfterSeconds};

    SlideOut();
    if (!Spawner) co_return;
    // Equal counters mean this was the last good: with three goods, counts 1 and 2 call another.
    if (CashierCounter::ProductCounter != CashierCounter::NoOfGoods) {
        CallNextGoods(byCash);
        co_return;
    }
    co_await WaitSeconds{kCustomerReadySeconds};
    LetCustomerPay();
}

void BagTrigger::StopDragging(const ObjectRef& goods) const {
    switches::SetComponentEnabled<ProductsDrag>(goods, false);
    switches::SetColliderEnabled(goods, false);
}

void BagTrigger::SlideOut() {
    engine()
        .tweens()
        .MoveTo(gameObject(), kOutside, kSlideSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLoop(platform::LoopType::None)
        .SetDelay(kSlideDelay);
    // The leaving bag must not react to further goods.
    switches::SetColliderEnabled(gameObject().ref(), false);
}

void BagTrigger::CallNextGoods(bool byCash) {
    Spawner->SpawnProduct();
    Spawner->SpawnPriceTag();
    if (!byCash) platform::Log("by not cash");
}

void BagTrigger::LetCustomerPay() {
    // Two seconds have passed since the caller's check.
    if (!Spawner) return;
    switches::SetButtonEnabled(Spawner->CloneCustomer, true);
    switches::SetShown(DialogEnterAndPlus, false);
    switches::SetShown(DialogTapCustomer, true);
}
