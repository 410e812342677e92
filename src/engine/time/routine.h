#pragma once

#include <coroutine>
#include <utility>

namespace ember {

/// A coroutine that waits on game time. It does nothing until it is handed to Component::StartRoutine.
/// Write routines as member functions that take their arguments by value: a lambda's captures do not survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        float waitSeconds = 0;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait; false once the routine has ended.
    bool Resume() {
        handle_.resume();
        return !handle_.done();
    }
    /// How long the routine asked to wait when it last stopped.
    float WaitTime() const { return handle_.promise().waitSeconds; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// `co_await WaitSeconds(2)` waits on game time, and always at least until the next frame.
class WaitSeconds : public std::suspend_always {
public:
    explicit WaitSeconds(float seconds) : seconds_(seconds) {}
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
        routine.promise().waitSeconds = seconds_;
    }

private:
    float seconds_;
};

/// `co_await NextFrame()` resumes in the next frame, even while game time stands still.
inline WaitSeconds NextFrame() {
    return WaitSeconds(0);
}

}  // namespace ember
