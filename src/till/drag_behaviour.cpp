#include "till/drag_behaviour.hpp"

#include <cmath>

#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/sprite.hpp"
#include "till/cashier_counter.hpp"

using platform::Vec3;

namespace {
float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void DragBehaviour::Start() {
    pos = StartingHome();
}

Vec3 DragBehaviour::StartingHome() const {
    return gameObject().localPosition();
}

void DragBehaviour::OnPointerDown() {
    // Goods still riding the belt, a bill not printed yet: the child is told "not yet". A press
    // on a thing that can go is no slip, but the row of slips ends only when it lands.
    onAtPress_ = enabled();
    if (!onAtPress_) engine().pointer().Slip(engine(), gameObject());
    offset = gameObject().position() - TouchPointInWorld();
    Turn();
    if (IsWaterPipe()) SetWaterVisible(true);
    ActionDownEvent.Call();
}

void DragBehaviour::OnPointerDrag() {
    const Vec3 target = TouchPointInWorld() + offset;
    if (enabled()) {
        gameObject().SetPosition({target.x, target.y, kDragDepth});
    } else if (IsWaterPipe()) {
        SetWaterVisible(false);
    }
    ActionMoveEvent.Call();
}

void DragBehaviour::OnPointerUp() {
    engine().pointer().cursorVisible = true;
    if (enabled()) {
        // Carried off and let go where nothing takes it: a slip (it shakes), and it goes home.
        if (CountsStraySlips() && Distance(gameObject().position(), ReleasePlace()) > kStraySlip)
            CashierCounter::CountSlip(StraySlipName(), &gameObject());
        gameObject().SetPosition(ReleasePlace());
    } else if (onAtPress_) {
        // Taken where it belongs (the bag, the box, the purse switched it off): a right move.
        engine().pointer().ForgetSlips();
    }
    Turn();
    if (IsWaterPipe()) SetWaterVisible(false);
    ActionUpEvent.Call();
}

void DragBehaviour::moveItem(const std::string& name) {
    if (platform::GameObject* place = Find(name + " (1)")) pos = place->position();
    if (platform::GameObject* item = Find(name))
        engine()
            .tweens()
            .MoveTo(*item, {pos.x, pos.y}, kMoveItemSeconds)
            .SetEase(platform::Ease::InOutSine)
            .SetLoop(platform::LoopType::None);
}

Vec3 DragBehaviour::TouchPointInWorld() const {
    platform::Engine& e = engine();
    Vec3 screen = e.pointer().screenPosition();
    screen.z = kTouchDepth;
    if (platform::Camera* camera = e.mainCamera())
        return camera->ScreenToWorld(screen, e.screenWidth(), e.screenHeight());
    const platform::Vec2 world = e.pointer().worldPosition();
    return {world.x, world.y, kTouchDepth};
}

Vec3 DragBehaviour::ReleasePlace() const {
    const std::string& name = gameObject().name;
    if (name == "pinkSoap") return {kPinkSoapHomeX, pos.y, pos.z};
    if (name == "towel") return {kTowelHomeX, pos.y, pos.z};
    return pos;
}

bool DragBehaviour::IsWaterPipe() const {
    return gameObject().name == "RealWAterPiper";
}

void DragBehaviour::SetWaterVisible(bool visible) const {
    if (platform::GameObject* water = Find("water"))
        if (auto* sprite = water->Get<platform::Sprite>()) sprite->visible = visible;
}
