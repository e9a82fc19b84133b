#pragma once

#include "platform/particle_effect.hpp"
#include "platform/ref.hpp"
#include "platform/script.hpp"

class CashierCounter;

// The shopping bag at the end of the counter. A good dragged onto it is taken with a burst of
// particles; the bag slides out and calls the customer's next good, or, after the last one,
// lets the player tap the customer to pay.
class BagTrigger : public platform::Cloneable<BagTrigger, platform::Script> {
public:
    static constexpr double kTakeSeconds = 0.1;
    static constexpr double kSlideOutAfterSeconds = 0.5;
    static constexpr platform::Vec2 kOutside{6, 1};
    static constexpr double kSlideSeconds = 1;
    static constexpr double kSlideDelay = 0.01;
    static constexpr double kCustomerReadySeconds = 2;

    platform::Ref<CashierCounter> Spawner;
    platform::ObjectRef DialogTapCustomer;
    platform::ObjectRef DialogEnterAndPlus;
    platform::Ref<platform::ParticleEffect> BagTouchPaticle;
    platform::ObjectRef HandProductToBag;

    void OnTriggerEnter2D(platform::GameObject& other) override;

    const char* TypeName() const override { return "BagTrigger"; }

private:
    // One run per good that touches the bag.
    platform::Sequence TakeGoods(platform::ObjectRef goods);
    void StopDragging(const platform::ObjectRef& goods) const;
    void SlideOut();
    void CallNextGoods(bool byCash);
    void LetCustomerPay();
};
