#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// A copy keeps the editor-set state (fields, enabled) and starts its life afresh.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_) gameObject_->noteTreeChange();
    if (!gameObject_ || !gameObject_->live_ || !gameObject_->activeInHierarchy_) return;
    World& w = gameObject_->world();
    w.participate(*this, enabled);
    if (enabled) w.queueSecondPass(*this);
}

RoutineHandle Component::startRoutine(Routine routine) { return gameObject_->world().startRoutine(*this, std::move(routine)); }

namespace {
// Game time that must pass between two firings of one timer.
constexpr double kTimerMinStep = 1e-6;

Routine timerLoop(std::function<void()> fn, double firstDelay, double interval, const Clock& clock) {
    double next = clock.time() + firstDelay;
    if (firstDelay > 0) co_await untilGameTime(next);
    for (;;) {
        const double firedAt = clock.time();
        fn();
        // Keep to the schedule rather than the firing time; an interval shorter than a frame
        // still fires at most once per frame. Such a schedule lags behind the clock, and must
        // not catch up while game time stands still: a paused game fires no timer.
        next += interval;
        co_await untilGameTime(std::max(next, firedAt + kTimerMinStep));
    }
}
} // namespace

RoutineHandle Component::startTimer(std::function<void()> fn, float firstDelay, float interval) {
    World& w = gameObject_->world();
    return w.startRoutine(*this, timerLoop(std::move(fn), firstDelay, interval, w.clock()), World::RoutineKind::RepeatingTimer);
}

RoutineHandle Component::startTimer(std::string_view operation, float firstDelay, float interval) {
    const OperationInfo* op = type_->operation(operation);
    if (!op) {
        Log::error("No operation '" + std::string(operation) + "' on " + type_->name() + " of '" +
                   gameObject_->path() + "' to repeat.");
        return {};
    }
    auto call = op->call;
    return startTimer([this, call] { call(*this, OpArg{}); }, firstDelay, interval);
}

void Component::stopAllRoutines() {
    if (gameObject_) gameObject_->world().stopRoutinesOf(*this);
}

void Component::sleepFrames() {
    if (gameObject_) gameObject_->world().setFrameAsleep(*this, true);
}

void Component::sleepFramesUntilMoved(const uint64_t& version) {
    if (gameObject_) gameObject_->world().setFrameAsleep(*this, true, &version);
}

void Component::wakeFrames() {
    if (gameObject_) gameObject_->world().setFrameAsleep(*this, false);
}

} // namespace engine
