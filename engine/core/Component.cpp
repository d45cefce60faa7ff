#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// A copy keeps the editor-set state (fields, enabled) and starts its life afresh.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->live_ || !gameObject_->activeInHierarchy_) return;
    World& w = gameObject_->world();
    w.participate(*this, enabled);
    if (enabled) w.queueSecondPass(*this);
}

RoutineHandle Component::startRoutine(Routine routine) { return gameObject_->world().startRoutine(*this, std::move(routine)); }

namespace {
Routine timerLoop(std::function<void()> fn, double firstDelay, double interval, double startTime) {
    double next = startTime + firstDelay;
    if (firstDelay > 0) co_await untilGameTime(next);
    for (;;) {
        fn();
        // Keep to the schedule rather than the firing time; an interval shorter than a frame
        // still fires at most once per frame.
        next += interval;
        co_await untilGameTime(next);
    }
}
} // namespace

RoutineHandle Component::startTimer(std::function<void()> fn, float firstDelay, float interval) {
    World& w = gameObject_->world();
    return w.startRoutine(*this, timerLoop(std::move(fn), firstDelay, interval, w.clock().time()), World::RoutineKind::RepeatingTimer);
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

} // namespace engine
