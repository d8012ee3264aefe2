#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Lifetime.h"

namespace engine {

// A weak reference to an object or a component. It reads as null as soon as its target is
// destroyed (at the end of the frame in which Destroy was asked for), whatever reuses the
// memory afterwards. Anything that keeps a scene object beyond one call keeps a Ref.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            target_ = target;
            life_ = target->lifetime();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        target_ = nullptr;
        life_.reset();
    }

  private:
    T* target_ = nullptr;
    Lifetime life_;
};

}  // namespace engine
