/*
 * Turns queued touch events into calls on the objects under the fingers. Dispatch takes the queue,
 * sets the current position for each event and passes it to a press, move or release handler. A
 * press finds its object with HitTest and records it in touches_; later moves and the release go
 * to that recorded object, whatever lies under the finger by then. Handlers run game code that may
 * destroy objects, so ownership is kept as refs and read again after such calls. The box geometry
 * at the top serves both hit testing and callers who need press points or bounds.
 */
#include "platform/pointer_input.hpp"

#include <algorithm>
#include <cmath>

#include "platform/box_collider_2d.hpp"
#include "platform/camera.hpp"
#include "platform/canvas_button.hpp"
#include "platform/engine.hpp"
#include "platform/script.hpp"
#include "platform/sprite.hpp"
#include "platform/sprite_button.hpp"
#include "platform/text_label.hpp"
#include "platform/touch_answer.hpp"

namespace platform {
namespace {

// A sprite's order wins over a label's on the same object; an object with neither counts as 0, so
// a bare collider still competes in HitTest.
int DrawOrderOf(const GameObject& object) {
    if (auto* s = object.Get<Sprite>()) return s->sortingOrder;
    if (auto* t = object.Get<TextLabel>()) return t->sortingOrder;
    return 0;
}

bool ObjectHit(const GameObject& object, Vec2 world) {
    for (auto* box : object.GetAll<BoxCollider2D>())
        if (box->enabled() && BoxContains(object, box->size, box->offset, world)) return true;
    for (auto* box : object.GetAll<BoxCollider3D>())
        if (box->enabled() &&
            BoxContains(object, {box->size.x, box->size.y}, {box->center.x, box->center.y}, world))
            return true;
    return false;
}

// A button that would act on a press: only such a button is drawn pressed in.
bool TakesPresses(const GameObject& object) {
    if (const auto* button = object.Get<SpriteButton>()) return button->enabled();
    if (const auto* button = object.Get<CanvasButton>())
        return button->enabled() && button->interactable;
    return false;
}

std::vector<Script*> ScriptsOf(GameObject& object) {
    return object.GetAll<Script>();
}

}  // namespace

bool BoxContains(const GameObject& object, Vec2 size, Vec2 offset, Vec2 world) {
    const Vec3 scale = object.lossyScale();
    const Vec3 rel = RotateZ(Vec3{world.x, world.y, 0} - object.position(), -object.rotation());
    // A mirrored object has a negative scale: the half extents drop the sign, while the offset
    // below keeps it so that the centre is mirrored too.
    const float hx = std::abs(size.x * scale.x) / 2, hy = std::abs(size.y * scale.y) / 2;
    const float cx = offset.x * scale.x, cy = offset.y * scale.y;
    return std::abs(rel.x - cx) <= hx && std::abs(rel.y - cy) <= hy;
}

Vec2 TouchPointOf(const GameObject& object) {
    const Vec3 p = object.position();
    Vec2 offset{};
    if (auto* box = object.Get<BoxCollider3D>())
        offset = {box->center.x, box->center.y};
    else if (auto* box2 = object.Get<BoxCollider2D>())
        offset = box2->offset;
    const Vec3 scale = object.lossyScale();
    const Vec3 turned = RotateZ({offset.x * scale.x, offset.y * scale.y, 0}, object.rotation());
    return {p.x + turned.x, p.y + turned.y};
}

namespace {
// Grows the bounds by the four corners of one box of that size and offset (local units).
void AddBox(const GameObject& object, Vec2 size, Vec2 offset, bool& any, HitBounds& out) {
    const Vec3 scale = object.lossyScale();
    const Vec3 p = object.position();
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vec3 local{(offset.x + sx * size.x) * scale.x, (offset.y + sy * size.y) * scale.y,
                             0};
            const Vec3 corner = p + RotateZ(local, object.rotation());
            // The first corner replaces whatever the caller left in out; later corners, also those
            // of further boxes, only widen it.
            if (!any) out = {{corner.x, corner.y}, {corner.x, corner.y}};
            any = true;
            out.min = {std::min(out.min.x, corner.x), std::min(out.min.y, corner.y)};
            out.max = {std::max(out.max.x, corner.x), std::max(out.max.y, corner.y)};
        }
}
}  // namespace

// Disabled boxes count here, unlike in HitTest. A 2 by 1 box turned 90 degrees gives bounds 1 wide
// and 2 high. Without a box, out is left untouched.
bool HitBoundsOf(const GameObject& object, HitBounds& out) {
    bool any = false;
    for (auto* box : object.GetAll<BoxCollider2D>())
        AddBox(object, box->size, box->offset, any, out);
    for (auto* box : object.GetAll<BoxCollider3D>())
        AddBox(object, {box->size.x, box->size.y}, {box->center.x, box->center.y}, any, out);
    return any;
}

GameObject* HitTest(const Engine& engine, Vec2 world) {
    GameObject* best = nullptr;
    int bestOrder = 0;
    float bestZ = 0;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || !ObjectHit(o, world)) return;
        // Sorting order decides first, and z only between equals, where the smaller z wins: order
        // 5 at z 0 beats order 3 at z -2.
        const int order = DrawOrderOf(o);
        const float z = o.position().z;
        // Later objects are drawn over earlier ones of the same order, so they win ties.
        if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
            best = &o;
            bestOrder = order;
            bestZ = z;
        }
    });
    return best;
}

GameObject* RayCast3D(const Engine& engine, Vec2 world) {
    GameObject* best = nullptr;
    float bestZ = 0;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto* box : o.GetAll<BoxCollider3D>()) {
            if (!box->enabled() ||
                !BoxContains(o, {box->size.x, box->size.y}, {box->center.x, box->center.y}, world))
                continue;
            // The ray runs along z, so boxes compare by their front face. With position 5, centre
            // 1, depth 4 and scale 2 that face is at 5 + 2 - 4 = 3. The smallest value wins, and
            // sorting order plays no part.
            const float scaleZ = o.lossyScale().z;
            const float z =
                o.position().z + box->center.z * scaleZ - std::abs(box->size.z * scaleZ) / 2;
            if (!best || z < bestZ) {
                best = &o;
                bestZ = z;
            }
        }
    });
    return best;
}

GameObject* PointerInput::pressedObject(int touch) const {
    const auto it = touches_.find(touch);
    return it == touches_.end() ? nullptr : it->second.pressed.get();
}

bool PointerInput::ShowsPressed(const GameObject& object) const {
    for (const auto& [id, held] : touches_)
        if (held.over && held.pressed.get() == &object) return true;
    return false;
}

void PointerInput::Slip(Engine& engine, GameObject& object) {
    auto* answer = object.Get<TouchAnswer>();
    if (!answer) answer = &object.Add<TouchAnswer>();
    answer->Shake();
    // The row can be reset by ForgetSlips, but slips_ only grows, so HandlePress can compare it
    // before and after a button's handler.
    ++slipsInARow_;
    ++slips_;
    if (!slipSound.empty()) engine.services().PlayEffect(slipSound);
}

bool PointerInput::OwnedByAnother(const GameObject& object, int touch) const {
    for (const auto& [id, held] : touches_)
        if (id != touch && held.pressed.get() == &object) return true;
    return false;
}

void PointerInput::Dispatch(Engine& engine) {
    std::vector<Event> events;
    // Taking the queue first lets handlers send new events without disturbing this loop; those
    // wait for the next Dispatch.
    events.swap(queue_);
    for (const Event& e : events) {
        // Both positions are set before the handler runs, since the handlers and the scripts they
        // call read them. Without a main camera the screen position keeps its previous x and y.
        world_ = e.world;
        if (Camera* cam = engine.mainCamera())
            screen_ = cam->WorldToScreen({e.world.x, e.world.y, 0}, engine.screenWidth(),
                                         engine.screenHeight());
        screen_.z = 0;
        switch (e.kind) {
            case Kind::Press:
                HandlePress(engine, e.touch);
                break;
            case Kind::Move:
                HandleMove(engine, e.touch);
                break;
            case Kind::Release:
                HandleRelease(engine, e.touch);
                break;
        }
    }
}

void PointerInput::HandlePress(Engine& engine, int touch) {
    // A press on a touch already down means its lift was lost: that touch lets go first.
    if (held(touch)) HandleRelease(engine, touch);
    ++presses_;
    GameObject* hit = HitTest(engine, world_);
    if (hit && OwnedByAnother(*hit, touch)) hit = nullptr;
    // The touch is recorded even when it hit nothing, so it counts as held and its later moves
    // find no object. The pressed look starts only on a button that takes presses.
    touches_[touch] = {hit ? hit->ref() : ObjectRef{}, hit && TakesPresses(*hit)};
    if (!hit) return;
    // A press that acts (and is not itself answered as a slip by the game) ends the row.
    const int slipsBefore = slips_;
    if (auto* button = hit->Get<SpriteButton>()) {
        if (!button->enabled()) Slip(engine, *hit);
        button->Press();
        // The button's Press may itself lead to a Slip, which raises slips_; the row must then
        // survive.
        if (button->enabled() && slips_ == slipsBefore) ForgetSlips();
    } else if (auto* canvas = hit->Get<CanvasButton>()) {
        if (!canvas->enabled() || !canvas->interactable)
            Slip(engine, *hit);
        else
            ForgetSlips();
    }
    // The object is looked up again because Press may have run code that destroyed it.
    if (GameObject* still = pressedObject(touch))
        for (Script* s : ScriptsOf(*still)) s->OnPointerDown();
}

void PointerInput::HandleMove(Engine& engine, int touch) {
    GameObject* o = pressedObject(touch);
    if (!o) return;
    // Sliding off a button lifts its pressed look; sliding back on brings it again.
    if (o->Get<SpriteButton>() || o->Get<CanvasButton>())
        touches_[touch].over = TakesPresses(*o) && HitTest(engine, world_) == o;
    // Scripts get the drag even when the finger has left the object: ownership, not position,
    // decides.
    if ((o = pressedObject(touch)))
        for (Script* s : ScriptsOf(*o)) s->OnPointerDrag();
}

void PointerInput::HandleRelease(Engine& engine, int touch) {
    const auto it = touches_.find(touch);
    if (it == touches_.end()) return;
    GameObject* o = it->second.pressed.get();
    // The touch ends before any script runs, so during OnPointerUp the object no longer shows as
    // pressed or owned by this finger.
    touches_.erase(it);
    if (!o) return;
    ObjectRef keep = o->ref();
    for (Script* s : ScriptsOf(*o)) s->OnPointerUp();
    // OnPointerUp may destroy or switch off the object; in either case no button release or click
    // follows.
    GameObject* still = keep.get();
    if (!still || !still->activeInHierarchy()) return;
    // Tested after the scripts ran, so an object they moved is judged at its new place. Another
    // object drawn on top also prevents the click.
    const bool over = HitTest(engine, world_) == still;
    if (auto* button = still->Get<SpriteButton>()) {
        // Release is called wherever the finger lifts, while a click needs it still over the
        // button.
        button->Release();
        if (button->actOnRelease && over) button->Click();
    }
    if (auto* button = still->Get<CanvasButton>())
        if (over) button->Click();
}

}  // namespace platform
