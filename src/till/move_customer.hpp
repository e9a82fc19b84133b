#pragma once

#include <cstdint>

#include "platform/ref.hpp"
#include "platform/script.hpp"

// Walks the shopping customer with the cart left and right on the walk controls: 0.05 units a
// frame while the time scale is exactly 1, the walk clip and the wheels running, figure and
// cart facing the way of walking, the cart moved to the front when the direction changes.
class MoveCustomer : public platform::Cloneable<MoveCustomer, platform::Script> {
public:
    static constexpr float kStepPerFrame = 0.05f;

    bool MovingLeft = false;
    bool MovingRight = false;
    platform::ObjectRef Customer;
    platform::ObjectRef Cart;
    platform::ObjectRef tyreBack;
    platform::ObjectRef tyreFront;
    platform::ObjectRef UpperCart;

    static inline bool StopForever = false;
    static inline std::int32_t MoveCart = 0;

    void Start() override;
    void Update() override;
    void RightMoving();
    void LeftMoving();
    void StopMoving();

    const char* TypeName() const override { return "MoveCustomer"; }

protected:
    void Messages(platform::MessageTable& t) override;

private:
    void WalkTowards(int side);
    void StartWalking();
    void SetWheelsTurning(bool on);
    // Shifts the cart's parts by +1 (to the figure's right) or -1 (to its left).
    void ShiftCart(int side);
};
