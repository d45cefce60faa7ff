#pragma once
// Collider2D: the common part of every 2D collider — trigger flag, friction, bounciness, offset,
// the body it moves with, its world bounds.
//
//   isTrigger / friction / bounciness / offset    changes take effect at once
//   enabled (Component)                           a disabled collider has no shapes in the world
//   attachedRigidbody()                           the RigidBody2D on its object or the nearest
//                                                 ancestor; null: part of the static world
//   bounds()                                      world axis-aligned box of its shapes
//
// Concrete colliders: BoxCollider2D, CircleCollider2D, CapsuleCollider2D, EdgeCollider2D,
// PolygonCollider2D. Their shapes follow the object's transform: position, rotation, scale
// (negative mirrors), and parents up to the body.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SmallList.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/PoseWatch.h"

#include <cstdint>
#include <vector>

class b2Fixture;

namespace engine {

class CollisionListener;
class GameObject;
class PhysicsSystem;
class RigidBody2D;
class ShapeBuilder;
template <class T> class TypeBuilder;

/// Offsets, sizes and corners of shapes as files may give them, in metres: Box2D stays exact in a
/// world of a few kilometres only.
inline constexpr FieldLimits kShapeLengths{-2000.f, 2000.f};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);
    /// Restitution: 0 does not bounce, 1 bounces back at the same speed.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    /// Shift of the shape in the object's own space, before its scale and rotation.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    RigidBody2D* attachedRigidbody() const;
    /// Measured from the object's current transform; zero-sized at the object when there is no shape.
    Bounds2D bounds() const;

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

    /// The collider's shapes in its own object's space.
    virtual void buildShapes(ShapeBuilder& out) const = 0;
    /// Call after a change of shape: the fixtures are rebuilt at once.
    void shapeChanged();

    template <class T> static void describeCollider(TypeBuilder<T>& t) {
        t.template field<bool>("isTrigger", &Collider2D::isTrigger_);
        t.template field<float>("friction", &Collider2D::friction_);
        t.template field<float>("bounciness", &Collider2D::bounciness_);
        t.template field<Vec2>("offset", &Collider2D::offset_, kShapeLengths);
    }

private:
    friend class PhysicsSystem;
    friend class ContactBuffer;

    struct ListenerTarget {
        GameObject* object;
        CollisionListener* listener;
    };
    // Live state, never copied with the component.
    struct State {
        PhysicsSystem* system = nullptr;
        RigidBody2D* body = nullptr; // null: fixtures on one of the static world bodies
        size_t ground = 0;           // which one (with fixtures and no body)
        SmallList<b2Fixture*, 1> fixtures;
        PoseWatch watch;             // the chain from the object up to the body's object
        size_t index = 0;            // in the system's collider list
        bool orphaned = false;       // its body went away; it is attached again before the next step
        uint32_t id = 0;
        std::vector<uint32_t> ignoring; // ids of colliders it never touches
        uint64_t listenersGeneration = 0;
        const RigidBody2D* listenersBody = nullptr;
        std::vector<ListenerTarget> listeners;
    };
    uint32_t id() const;
    /// Listeners on its object and, for a child collider, on its body's object.
    const std::vector<ListenerTarget>& listeners() const;

    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.f;
    Vec2 offset_;
    mutable RuntimeOnly<State> state_;
};

} // namespace engine
