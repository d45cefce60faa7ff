/*
 * Moves control between nested routines and records what a suspended one waits for. A chain of
 * nested routines shares one RoutineEntry, whose current names the routine to resume next;
 * awaiting a child passes the entry down, and the child's end hands control back to its parent.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // An error has already marked the entry finished by this point, so the parent is not resumed
    // after a failed child.
    if (p.continuation && p.entry && !p.entry->finished) {
        p.entry->current = p.continuation;
        return p.continuation;
    }
    if (p.entry) p.entry->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("A routine ended on an error: ") + e.what());
    } catch (...) {
        Log::error("A routine ended on an unknown error.");
    }
    // The whole chain ends, not just the nested routine that failed.
    if (entry) entry->finished = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineEntry* entry = parent.promise().entry;
    // Set before the child starts, since its first step may already reach a wait that needs the
    // entry.
    child.promise().entry = entry;
    child.promise().continuation = parent;
    if (entry) entry->current = child;
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    if (!e) return;
    const Clock& clock = e->world->clock();
    e->current = h;
    // Even seconds(0) therefore waits for a later frame.
    e->readyFrame = clock.frameCount() + 1;
    e->wait = std::move(wait);
    // Durations become end times: seconds(2) awaited at time 10 stores 12.
    if (e->wait.kind == Wait::Kind::GameTime && !absoluteTime) e->wait.until += clock.time();
    if (e->wait.kind == Wait::Kind::RealTime) e->wait.until += clock.unscaledTime();
}

WaitAwaiter nextFrame() { return {{Wait::Kind::NextFrame, 0, {}}, false}; }
WaitAwaiter seconds(double t) { return {{Wait::Kind::GameTime, t, {}}, false}; }
WaitAwaiter realSeconds(double t) { return {{Wait::Kind::RealTime, t, {}}, false}; }
WaitAwaiter until(std::function<bool()> condition) { return {{Wait::Kind::Condition, 0, std::move(condition)}, false}; }
WaitAwaiter untilGameTime(double gameTime) { return {{Wait::Kind::GameTime, gameTime, {}}, true}; }

bool RoutineHandle::running() const { return world_ && world_->routineRunning(id_); }

void RoutineHandle::stop() {
    if (world_) world_->stopRoutine(id_);
    // Forgetting the world makes a second stop() do nothing.
    world_ = nullptr;
}

} // namespace engine
