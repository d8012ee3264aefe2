#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for. The scheduler checks it once per frame (after the
// per-frame hooks) and resumes the routine when it is satisfied.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Until, Child };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;  // remaining, for the two timed kinds
    std::function<bool()> condition;
    std::uint64_t child = 0;  // routine id of a nested routine
};

// A timed routine written as a C++20 coroutine:
//   engine::Routine blink() { while (true) { co_await engine::WaitSeconds{2}; ... } }
// A Routine does nothing until it is handed to a scheduler (Component::startRoutine,
// Engine::routines().start or CoroutineService::Start). Awaiting another Routine runs it as a
// nested routine and resumes when it ends; stopping the parent stops the child.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Routine* pendingChild = nullptr;
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // co_await on a routine inside another routine.
    bool await_ready() const noexcept { return !handle_; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> parent) {
        parent.promise().wait.kind = RoutineWait::Kind::Child;
        parent.promise().pendingChild = this;
    }
    void await_resume() const noexcept {}

  private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = {RoutineWait::Kind::NextFrame, 0.0, {}, 0}; }
    void await_resume() const noexcept {}
};

// Waits seconds of scaled game time; does not advance while the time scale is 0.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {RoutineWait::Kind::ScaledSeconds, seconds, {}, 0};
    }
    void await_resume() const noexcept {}
};

// Waits seconds of real (unscaled) time.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {RoutineWait::Kind::RealSeconds, seconds, {}, 0};
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds, checked once per frame (not before the next frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {RoutineWait::Kind::Until, 0.0, condition, 0};
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine; stale handles are ignored by Stop.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
