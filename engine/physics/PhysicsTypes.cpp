/*
 * Enters the rigid body, the five collider shapes and the four joints into the shared
 * ComponentRegistry, in one call that keeps no state of its own.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace engine {

void registerPhysicsTypes() {
    // Bound by reference, so the adds below reach the shared registry and not a local copy.
    auto& r = ComponentRegistry::instance();
    r.add<RigidBody2D>();
    r.add<BoxCollider2D>();
    r.add<CircleCollider2D>();
    r.add<CapsuleCollider2D>();
    r.add<EdgeCollider2D>();
    r.add<PolygonCollider2D>();
    r.add<HingeJoint2D>();
    r.add<SliderJoint2D>();
    r.add<DistanceJoint2D>();
    r.add<WheelJoint2D>();
}

} // namespace engine
