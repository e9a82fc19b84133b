#pragma once

#include <exception>
#include <utility>

#include "platform/coroutine.hpp"

namespace platform {

// A timed sequence: a coroutine of a script that waits seconds of scaled time or one frame.
//
//   Sequence BagTrigger::Take(ObjectRef item) {
//       ...
//       co_await WaitSeconds{0.1};
//       ...
//   }
//
// A script starts one with StartSequence; it runs at once up to its first wait, and the engine
// resumes it after that. It ends with its script's object being switched off or destroyed.
class Sequence {
public:
    // What the sequence waits for when it is suspended.
    struct Wait {
        enum class Kind { None, Seconds, Frame } kind = Kind::None;
        double seconds = 0;
    };

    struct promise_type {
        Wait wait;
        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs the sequence until its next wait or its end.
    void Resume() {
        handle_.promise().wait = {};
        handle_.resume();
    }
    const Wait& wait() const { return handle_.promise().wait; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// co_await WaitSeconds{1.1}: resumes once that much scaled time has passed.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = {Sequence::Wait::Kind::Seconds, seconds};
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = {Sequence::Wait::Kind::Frame, 0};
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
