#pragma once
// PhysicsTypes: the physics module's component types for scene files.
//
//   registerPhysicsTypes()   RigidBody2D, the colliders and the joints, by their class names

namespace engine {

void registerPhysicsTypes();

} // namespace engine
