/*
 * Walk messages arrive through the table, and WalkTowards or StopMoving sets the flags, sprites,
 * clip and wheels; Update then moves the customer each frame while a flag is set. The cart parts
 * are shifted only on a change of side, which MoveCart remembers. StopForever blocks both the
 * messages and the movement until Start clears it.
 */
#include "till/move_customer.hpp"

#include "platform/animation_player.hpp"
#include "platform/engine.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_animator.hpp"

namespace {
void SetMirrored(const platform::ObjectRef& object, bool mirrored) {
    if (object)
        if (auto* sprite = object->Get<platform::Sprite>()) sprite->flipX = mirrored;
}

void ShiftX(const platform::ObjectRef& object, float dx) {
    if (!object) return;
    const platform::Vec3 p = object->position();
    object->SetPosition({p.x + dx, p.y, 0});
}
}  // namespace

void MoveCustomer::Start() {
    StopForever = false;
    // Static, so it outlives the scene's objects; 0 assumes the cart starts out placed for walking
    // right.
    MoveCart = 0;
    MovingLeft = false;
    MovingRight = false;
}

void MoveCustomer::Update() {
    if (engine().timeScale() != 1 || StopForever || !Customer) return;
    if (MovingLeft) Customer->Translate({-kStepPerFrame, 0, 0});
    if (MovingRight) Customer->Translate({kStepPerFrame, 0, 0});
}

void MoveCustomer::StartWalking() {
    if (Customer)
        if (auto* walk = Customer->Get<platform::SpriteAnimator>()) walk->Play();
}

void MoveCustomer::SetWheelsTurning(bool on) {
    for (auto* tyre : {&tyreFront, &tyreBack})
        if (*tyre)
            if (auto* spin = (*tyre)->Get<platform::AnimationPlayer>()) spin->SetEnabled(on);
}

// The offsets are relative, so calls must alternate sides or the parts drift: a cart at x 2 goes
// to -1.8 with -1 and back to 2 with +1.
void MoveCustomer::ShiftCart(int side) {
    ShiftX(Cart, side * 3.8f);
    ShiftX(tyreBack, side * -0.84f);
    ShiftX(tyreFront, side * 2.28f);
    ShiftX(UpperCart, side * 0.25f);
}

void MoveCustomer::RightMoving() {
    WalkTowards(+1);
}

void MoveCustomer::LeftMoving() {
    WalkTowards(-1);
}

// The customer faces the way she walks and the cart goes round to her front: +1 right, -1 left.
void MoveCustomer::WalkTowards(int side) {
    if (StopForever) return;
    StartWalking();
    (side > 0 ? MovingRight : MovingLeft) = true;
    SetMirrored(Customer, side < 0);
    SetMirrored(Cart, side > 0);
    SetMirrored(UpperCart, side > 0);
    SetWheelsTurning(true);
    // MoveCart is the way the cart is set for: 0 walking right, 1 walking left.
    const int cartSideBefore = side > 0 ? 1 : 0;
    // A repeated message for the same side must not shift again: the first left finds 0, shifts
    // and stores 1, and a second left finds 1 and skips.
    if (MoveCart == cartSideBefore) {
        ShiftCart(side);
        MoveCart = 1 - cartSideBefore;
    }
}

void MoveCustomer::StopMoving() {
    if (StopForever) return;
    if (Customer)
        if (auto* walk = Customer->Get<platform::SpriteAnimator>()) walk->Stop();
    MovingLeft = false;
    MovingRight = false;
    SetWheelsTurning(false);
}

void MoveCustomer::Messages(platform::MessageTable& t) {
    t.On("RightMoving", [this] { RightMoving(); });
    t.On("LeftMoving", [this] { LeftMoving(); });
    t.On("StopMoving", [this] { StopMoving(); });
}
