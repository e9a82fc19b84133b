#pragma once

#include <cassert>
#include <memory>

namespace platform {

class GameObject;

// A reference to an object or component that the scene owns. It never dangles: once the
// scene has destroyed the target (at the end of the frame), the reference reads as empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : weak_(p) {}
    template <class U>
    Ref(const Ref<U>& other) : weak_(other.weak()) {}

    T* get() const { return weak_.lock().get(); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "reference to an object that is gone");
        return p;
    }
    T& operator*() const { return *operator->(); }
    const std::weak_ptr<T>& weak() const { return weak_; }
    void reset() { weak_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::weak_ptr<T> weak_;
};

using ObjectRef = Ref<GameObject>;

}  // namespace platform
