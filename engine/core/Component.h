#pragma once
// Component: a behaviour attached to a scene object.
//
//   gameObject(), transform()          where it lives
//   enabled / setEnabled / isActiveAndEnabled
//   on...() callbacks                  override only what you need; the engine dispatches only those
//   startRoutine / startTimer / stopAllRoutines   routines owned by this component
//   sleepFrames / wakeFrames           out of the every-frame step while it has nothing to do
//
// Callbacks, in a scene's life: onFirstPass (when the object is first active, all first passes of a
// scene before any second pass), onSecondPass (before the component's first frame, once it is
// active and enabled), then every frame onFrame, onLateFrame; every physics step onPhysicsStep;
// onEnabled / onDisabled as it starts and stops taking part; onDestroyed before it goes.
// Override them as public members.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class TypeInfo;
class World;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void onFirstPass() {}
    virtual void onSecondPass() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    /// Starts a routine owned by this component; its first step runs before this returns.
    /// On an inactive object nothing starts (a warning is logged).
    RoutineHandle startRoutine(Routine routine);
    /// Calls `fn` after `firstDelay` game seconds (0: at once, inside this call), then every
    /// `interval` game seconds, at most once per frame; stops with time scale 0. Unlike a
    /// routine it lives as long as the component: deactivating the object does not end it (it
    /// keeps its schedule and fires while inactive); destroy, stopAllRoutines or its handle do.
    RoutineHandle startTimer(std::function<void()> fn, float firstDelay, float interval);
    /// The same for an operation of this component named in its type table.
    RoutineHandle startTimer(std::string_view operation, float firstDelay, float interval);
    void stopAllRoutines();

protected:
    /// Leaves the every-frame step (onFrame) until wakeFrames(), for a component whose frame has
    /// nothing to do in a state that lasts: it must wake on every change that would give its
    /// frame work again. It keeps its place in the dispatch order; woken during a sweep, it runs
    /// in that sweep when its place comes. Disabling or deactivating ends the sleep. Only once
    /// it takes part in the frames (from its second pass on) does it take effect.
    void sleepFrames();
    /// The same, and it also wakes by itself (in its place) once `version` reads other than
    /// now: for a frame whose only outside input is what such a number follows. The number
    /// must outlive the component's taking part in the frames.
    void sleepFramesUntilMoved(const uint64_t& version);
    void wakeFrames();

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool firstPassDone_ = false;
    bool secondPassDone_ = false;
    bool secondPassQueued_ = false;
    bool participating_ = false; // onEnabled delivered and not yet onDisabled
    bool destroyMarked_ = false;
    std::array<int32_t, 3> hookSlots_{-1, -1, -1};
};

} // namespace engine
