/*
 * Runs a script's named handlers, timed sequences and delayed calls. Messages find their handler
 * in a table built on first use; a sequence handler passes its coroutine to StartSequence, which
 * runs it to its first wait and records when to wake it. RunDue then resumes what is due and calls
 * delayed handlers through ReceiveMessage. Cancelled and finished sequences stay in running_ until
 * DropFinished frees them.
 */
#include "platform/script.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/scene.hpp"
#include "platform/unknown_names.hpp"

namespace platform {

void MessageTable::On(std::string name, std::function<void()> handler) {
    // A second handler under the same name replaces the first.
    handlers_[std::move(name)] = std::move(handler);
}

void MessageTable::OnSequence(std::string name, std::function<Sequence()> handler) {
    Script* owner = owner_;
    handlers_[std::move(name)] = [owner, handler = std::move(handler)] {
        owner->StartSequence(handler());
    };
}

const std::function<void()>* MessageTable::Find(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

Script::~Script() = default;

const MessageTable& Script::Table() {
    if (!messages_) {
        messages_ = std::make_unique<MessageTable>();
        // Must precede Messages, because OnSequence copies owner_ into each handler as it is
        // registered.
        messages_->owner_ = this;
        Messages(*messages_);
    }
    return *messages_;
}

bool Script::HasHandler(std::string_view name) {
    return Table().Find(name) != nullptr;
}

bool Script::ReceiveMessage(std::string_view name) {
    const auto* handler = Table().Find(name);
    if (!handler) return false;
    // The handler may destroy things but never this script before the frame ends.
    (*handler)();
    return true;
}

void Script::StartSequence(Sequence sequence) {
    if (!sequence.valid()) return;
    // A sequence needs a running object, as in every engine: a switched-off one starts nothing.
    if (!gameObject().activeInHierarchy() || !gameObject().scene() || !gameObject().scene()->live())
        return;
    gameObject().scene()->engine().NoteSequences(*this);
    auto r = std::make_unique<Running>();
    r->sequence = std::move(sequence);
    // The coroutine may start further sequences and so grow running_; the reference holds because
    // each Running lives in its own allocation.
    Running& running = *r;
    running_.push_back(std::move(r));
    running.sequence.Resume();
    // The wait is known only once the coroutine has suspended, so scheduling follows the resume.
    Schedule(running);
}

void Script::Schedule(Running& r) {
    if (r.sequence.done()) return;
    const GameTime& t = engine().time();
    switch (r.sequence.wait().kind) {
        case Sequence::Wait::Kind::Seconds:
            // At scaled time 2.0 in frame 120, a wait of 0.1 gives wakeAt 2.1 and wakeFrame 121;
            // the frame limit makes even a wait of zero last until the next frame.
            r.wakeAt = t.scaledTime + r.sequence.wait().seconds;
            r.wakeFrame = t.frame + 1;
            break;
        case Sequence::Wait::Kind::Frame:
        case Sequence::Wait::Kind::None:
            r.wakeAt = t.scaledTime;
            r.wakeFrame = t.frame + 1;
            break;
    }
}

void Script::StopAllSequences() {
    // A sequence may switch its own object off; it is then ended at its next wait, never while
    // it runs.
    for (auto& r : running_) r->cancelled = true;
    delayed_.clear();
}

int Script::runningSequences() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](auto& r) {
        return !r->cancelled && !r->sequence.done();
    }));
}

void Script::Invoke(std::string handlerName, double delaySeconds) {
    if (!HasHandler(handlerName)) ReportUnknownName("delayed call", gameObject(), handlerName);
    // Like a sequence, a delayed call needs a running object: a switched-off one, whose calls
    // were all ended when it went off, asks for none.
    if (!gameObject().activeInHierarchy() || !gameObject().scene() || !gameObject().scene()->live())
        return;
    delayed_.push_back({std::move(handlerName), engine().time().scaledTime + delaySeconds});
}

void Script::RunDue(double now, long frame) {
    // Tiny slack so that 0.1 s made of six frames of 1/60 s counts as 0.1 s.
    constexpr double kSlack = 1e-6;
    // Sequences added during this pass have already run to their first wait, so the old count
    // leaves them for a later frame.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count && i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (r.cancelled || r.sequence.done()) continue;
        if (frame < r.wakeFrame || now + kSlack < r.wakeAt) continue;
        r.sequence.Resume();
        Schedule(r);
    }
    if (!delayed_.empty()) {
        // Due calls are moved out before any runs, because a handler may call Invoke or
        // StopAllSequences and change delayed_.
        std::vector<Delayed> due;
        std::erase_if(delayed_, [&](const Delayed& d) {
            if (now + kSlack < d.at) return false;
            due.push_back(d);
            return true;
        });
        for (const Delayed& d : due) ReceiveMessage(d.name);
    }
}

void Script::DropFinished() {
    // Erasing an entry destroys its coroutine, so this must not be called from inside a running
    // sequence.
    std::erase_if(running_, [](auto& r) { return r->cancelled || r->sequence.done(); });
}

Engine& Script::engine() const {
    // The script's object must be in a scene before this is called.
    return gameObject().scene()->engine();
}
Scene& Script::scene() const {
    return engine().scene();
}
GameObject* Script::Find(std::string_view name) const {
    return engine().Find(name);
}

GameObject& Script::Instantiate(const GameObject& original, Vec3 position) const {
    return scene().Instantiate(original, position, gameObject().rotation());
}

void Script::Destroy(GameObject& object, double delaySeconds) const {
    if (object.scene()) object.scene()->Destroy(object, delaySeconds);
}

void SendMessage(GameObject* object, std::string_view name) {
    if (!object || name.empty()) return;
    bool answered = false;
    // ReceiveMessage stands first in the condition so that every script gets the message; the
    // other order would stop calling after the first answer.
    for (Script* script : object->GetAll<Script>())
        answered = script->ReceiveMessage(name) || answered;
    if (!answered) ReportUnknownName("message", *object, name);
}

}  // namespace platform
