#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Parameterless callbacks, called in the order they were added. Add returns a number that
// Remove takes back.
class CallbackList {
public:
    using Callback = std::function<void()>;

    CallbackList() = default;
    // Callbacks belong to whoever registered them on this instance: a copied object starts
    // with none, so that no copy calls into the original's listeners.
    CallbackList(const CallbackList&) {}
    CallbackList& operator=(const CallbackList&) { return *this; }

    std::uint64_t Add(Callback callback) {
        entries_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void Remove(std::uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void Call() const {
        // A callback may add or remove callbacks; the ones present now are called.
        const auto snapshot = entries_;
        for (const Entry& e : snapshot) e.callback();
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};
