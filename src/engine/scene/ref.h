#pragma once

#include <memory>
#include <type_traits>

namespace ember {

/// Base of everything that a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() = default;

private:
    template <class>
    friend class Ref;
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowNullRef();

/// A handle that reads as null once its target is gone. It converts to a plain pointer; following a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = static_cast<const Referable*>(target)->life_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) ThrowNullRef();
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace ember
