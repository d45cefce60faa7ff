#pragma once
// Routine: a C++20 coroutine owned by a component and resumed once per frame.
//
//   Routine                the return type of a routine function:  Routine Foo::blink() { ... }
//   co_await nextFrame()   resume next frame
//   co_await seconds(t)    resume once t seconds of game time have passed (0 or less: next frame)
//   co_await realSeconds(t) the same on real (unscaled) time, so it runs while paused
//   co_await until(pred)   resume on the first frame on which pred() is true
//   co_await otherRoutine()  run a nested routine to its end
//   RoutineHandle          returned by Component::startRoutine; stop() ends the routine
//
// A routine's first step runs inside the call that starts it. It ends with its owner: when the
// component is destroyed or its object deactivated (not when the component is merely disabled).
// A repeating timer (Component::startTimer) ends only when the component is destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class World;
struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation; // the routine awaiting this one, if nested

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine runs it nested: its first step at once, the awaiting routine after its end.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return {handle_}; }

private:
    friend class World;
    explicit Routine(Handle h) : handle_(h) {}
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::NextFrame;
    double until = 0; // game or real time at which to resume
    std::function<bool()> condition;
};

struct WaitAwaiter {
    Wait wait;
    bool absoluteTime = false; // `until` is a game time, not a duration
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter nextFrame();
WaitAwaiter seconds(double gameSeconds);
WaitAwaiter realSeconds(double realSeconds);
WaitAwaiter until(std::function<bool()> condition);
/// Resume on the first frame on which game time has reached `gameTime` (used by timers).
WaitAwaiter untilGameTime(double gameTime);

/// A handle to a started routine; empty when it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    /// Ends the routine now (its frame is released at once); nothing when it already ended.
    void stop();
    explicit operator bool() const { return running(); }

private:
    friend class World;
    RoutineHandle(World* world, uint64_t id) : world_(world), id_(id) {}
    World* world_ = nullptr;
    uint64_t id_ = 0;
};

} // namespace engine
