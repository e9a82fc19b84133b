#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/sequence.hpp"

namespace platform {

class Engine;
class Scene;

// The handlers a script offers by name, for buttons and delayed calls.
class MessageTable {
public:
    // An immediate handler.
    void On(std::string name, std::function<void()> handler);
    // A handler that is a timed sequence: a message starts it as one.
    void OnSequence(std::string name, std::function<Sequence()> handler);

    const std::function<void()>* Find(std::string_view name) const;

private:
    std::map<std::string, std::function<void()>, std::less<>> handlers_;
    friend class Script;
    class Script* owner_ = nullptr;
};

// A scene script: the game's own code attached to a scene object. The engine calls, in order:
// Awake (once, when its object is first active), OnEnable (each time it is switched on),
// Start (once, before its first frame tick), Update (every frame), LateUpdate (after every
// Update), OnDisable (each time it is switched off), OnDestroy. The frame order is written
// down in Engine::Frame.
class Script : public Component {
public:
    ~Script() override;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // Pointer events on the object's collider (the press that hit this object, its drags and
    // its release), whether or not the script is enabled.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

    // Another collider touched one of this object's 2D colliders, one of them a trigger.
    virtual void OnTriggerEnter2D(GameObject& /*other*/) {}

    // Calls the handler of that name; false when the script has none.
    bool ReceiveMessage(std::string_view name);
    // Whether the script offers a handler of that name.
    bool HasHandler(std::string_view name);

    // Runs the sequence at once up to its first wait; the engine resumes it afterwards.
    void StartSequence(Sequence sequence);
    // Ends every running sequence and delayed call of this script.
    void StopAllSequences();
    // Calls one of the script's own handlers by name after a delay in seconds of scaled time;
    // nothing happens when the script's object is switched off.
    void Invoke(std::string handlerName, double delaySeconds);

    bool started() const { return started_; }
    int runningSequences() const;
    // Whether sequences or delayed calls wait to be resumed (finished ones included).
    bool hasTimedWork() const { return !running_.empty() || !delayed_.empty(); }
    bool hasSequences() const { return !running_.empty(); }

protected:
    Script() = default;
    // A copied script keeps its settings, not its running sequences or handlers.
    Script(const Script& other) : Component(other) {}

    // Fills the table of named handlers; built on first use.
    virtual void Messages(MessageTable& /*table*/) {}

    // Shortcuts to the engine for script code.
    Engine& engine() const;
    Scene& scene() const;
    GameObject* Find(std::string_view name) const;
    GameObject& Instantiate(const GameObject& original, Vec3 position) const;
    void Destroy(GameObject& object, double delaySeconds = 0) const;

private:
    friend class Engine;
    struct Running {
        Sequence sequence;
        double wakeAt = 0;
        long wakeFrame = 0;
        bool cancelled = false;
    };
    struct Delayed {
        std::string name;
        double at;
    };
    const MessageTable& Table();
    void Schedule(Running& r);
    // Resumes the sequences and delayed calls that are due; returns false when nothing runs.
    void RunDue(double now, long frame);
    void DropFinished();

    bool started_ = false;
    bool listedForTidy_ = false;  // on the engine's list of scripts with sequences
    std::unique_ptr<MessageTable> messages_;
    std::vector<std::unique_ptr<Running>> running_;
    std::vector<Delayed> delayed_;
};

// Calls the handler of that name on every script of the object that has one, as a button does
// with its target. Nothing happens without an object or a name; a name no script of the object
// answers to is reported as unknown.
void SendMessage(GameObject* object, std::string_view name);

}  // namespace platform
