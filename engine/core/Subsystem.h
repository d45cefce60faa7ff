#pragma once
// Subsystem: an engine module that takes part in the frame (physics, rendering, UI, audio).
// The Engine calls them in the order they were added, at these points of a frame:
//
//   frameStart    after input is read (UI pointer events are delivered here)
//   physicsStep   once per physics step, after the components' onPhysicsStep (Box2D, contacts)
//   frameEnd      after late frame callbacks and before deferred destroys
//   render        last, after destroys and scene switches
//   sceneUnloading  before the active scene's objects are destroyed by a switch

namespace engine {

class Engine;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void frameStart() {}
    virtual void physicsStep() {}
    virtual void frameEnd() {}
    virtual void render() {}
    virtual void sceneUnloading() {}
};

} // namespace engine
