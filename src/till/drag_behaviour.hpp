#pragma once

#include <string>

#include "platform/script.hpp"
#include "platform/vec.hpp"
#include "till/callback_list.hpp"

// What the five drag scripts share: the object follows the finger while the behaviour is on
// and jumps back home when the finger lifts. Targets take an object by switching its behaviour
// off during the drag; a behaviour that is off neither follows the finger nor goes home.
// The press, drag and release handlers run whether or not the behaviour is on.
class DragBehaviour : public platform::Script {
public:
    static constexpr float kDragDepth = -1;
    static constexpr float kTouchDepth = 0;
    static constexpr float kPinkSoapHomeX = -1.9f;
    static constexpr float kTowelHomeX = 1.09f;
    static constexpr double kMoveItemSeconds = 1;
    // How far from home a thing must be let go for the drop to count as a slip at the till
    // (a tap that barely moves it is none).
    static constexpr float kStraySlip = 0.6f;

    // Home position: where the object goes back to on release, applied as a world position.
    platform::Vec3 pos;

    // The home is taken when the script starts. A behaviour that starts switched off starts
    // when it is first switched on, so a good takes its home where it stopped on the belt.
    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // Makes the place of the object named name + " (1)" the new home and glides the object
    // named name there. A missing object leaves its step out.
    void moveItem(const std::string& name);

    CallbackList& ActionDown() { return ActionDownEvent; }
    CallbackList& ActionMove() { return ActionMoveEvent; }
    CallbackList& ActionUp() { return ActionUpEvent; }

protected:
    DragBehaviour() = default;
    DragBehaviour(const DragBehaviour&) = default;

    // Where the home is read from when the script starts: the local position, unless a member
    // says otherwise.
    virtual platform::Vec3 StartingHome() const;
    // The member's own turn of the object, on press and on release.
    virtual void Turn() {}
    // Whether a drop where nothing takes the object is one of the child's slips at the till.
    virtual bool CountsStraySlips() const { return true; }
    // The kind of slip a drop where nothing takes it is, for the parents' report.
    virtual const char* StraySlipName() const { return "drop"; }

private:
    platform::Vec3 TouchPointInWorld() const;
    platform::Vec3 ReleasePlace() const;
    void SetWaterVisible(bool visible) const;
    bool IsWaterPipe() const;

    platform::Vec3 offset;
    bool onAtPress_ = false;  // the thing could be dragged when the finger came down
    CallbackList ActionDownEvent;
    CallbackList ActionMoveEvent;
    CallbackList ActionUpEvent;
};
