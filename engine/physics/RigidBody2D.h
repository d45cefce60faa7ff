#pragma once
// RigidBody2D: puts its object (and the colliders on it and below it) under the 2D simulation.
//
//   BodyType2D              dynamic (moved by forces), kinematic (moved by its velocity), static
//   BodyConstraints2D       flags freezing x, y and rotation
//   CollisionDetectionMode2D  discrete, or continuous (no tunnelling through other moving bodies)
//   velocity / angularVelocity, position / rotation    read and write
//   movePosition / moveRotation                        reached by moving during the next step
//   addForce / addImpulse / addAngularImpulse
//
// The object's transform and the body stay in step both ways: after each step the body writes
// its pose into the transform; a transform changed by code (the object or an ancestor moved,
// rotated or scaled) is taken into the body before the next step. Without a PhysicsSystem, or on
// an inactive object, there is no simulated body and the values are only kept.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PoseWatch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;
class PhysicsSystem;
template <class T> class TypeBuilder;

enum class BodyType2D { Dynamic, Kinematic, Static };
constexpr std::array<const char*, 3> enumNames(BodyType2D) { return {"dynamic", "kinematic", "static"}; }

enum class CollisionDetectionMode2D { Discrete, Continuous };
constexpr std::array<const char*, 2> enumNames(CollisionDetectionMode2D) { return {"discrete", "continuous"}; }

/// In scene files: an integer, a name, or a list of names ("freezePositionX", "freezePositionY",
/// "freezeRotation", "freezePosition", "freezeAll", "none").
enum class BodyConstraints2D : uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr BodyConstraints2D operator|(BodyConstraints2D a, BodyConstraints2D b) {
    return BodyConstraints2D(uint32_t(a) | uint32_t(b));
}
constexpr BodyConstraints2D operator&(BodyConstraints2D a, BodyConstraints2D b) {
    return BodyConstraints2D(uint32_t(a) & uint32_t(b));
}
constexpr BodyConstraints2D operator~(BodyConstraints2D a) { return BodyConstraints2D(~uint32_t(a) & 7u); }
constexpr bool any(BodyConstraints2D a) { return uint32_t(a) != 0; }

class RigidBody2D : public Component {
public:
    ~RigidBody2D() override;

    BodyType2D bodyType() const { return bodyType_; }
    void setBodyType(BodyType2D type);
    /// Kilograms; spread over the body's shapes by area. Kept within 0.0001 .. 1e6 (a file outside
    /// that range is an error).
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// Per second.
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);

    /// World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// The body's origin (its object's position), world units.
    Vec2 position() const;
    /// Degrees, counter-clockwise. Under a mirrored parent this is the body's own angle, which
    /// turns the other way from the object's rotation.
    float rotation() const;
    /// Moves the body to `position` during the next step, pushing what is in the way.
    void movePosition(Vec2 position);
    /// Turns the body to `degrees` during the next step.
    void moveRotation(float degrees);

    BodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(BodyConstraints2D constraints);
    void addConstraints(BodyConstraints2D c) { setConstraints(constraints_ | c); }
    void removeConstraints(BodyConstraints2D c) { setConstraints(constraints_ & ~c); }

    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode2D mode);
    /// "Discrete" or "Continuous".
    const char* collisionDetectionModeName() const;

    /// False: the body and its colliders take no part in the simulation or in queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    /// Newtons, at the centre of mass, for the next step.
    void addForce(Vec2 force);
    /// Newton seconds, at the centre of mass: changes the velocity at once.
    void addImpulse(Vec2 impulse);
    /// Kilogram square metres per second (Box2D's unit; radians inside).
    void addAngularImpulse(float impulse);

    /// Whether a simulated Box2D body exists for it now.
    bool inSimulation() const { return state_->body != nullptr; }

    void onEnabled() override;
    void onDisabled() override;

    static void describe(TypeBuilder<RigidBody2D>& t);

private:
    friend class PhysicsSystem;
    friend class Collider2D;
    friend class Joint2D;

    struct State {
        PhysicsSystem* system = nullptr;
        b2Body* body = nullptr;
        b2Joint* lock = nullptr;        // holds frozen x / y
        Affine2 shapeFrame;             // linear part only: the object's axes in the body's frame
        PoseWatch watch;                // the object and its ancestors as last written or taken
        std::vector<Collider2D*> colliders;
        size_t index = 0;               // in the system's body list
        int depth = 0;
        Vec2 velocity;                  // kept while there is no Box2D body
        float angularVelocity = 0;      // degrees per second, the same
        std::optional<Vec2> moveTo;
        std::optional<float> turnTo;    // degrees
        bool moving = false;            // queued in the system's movers
        Vec2 velocityBeforeMove;
        float angularVelocityBeforeMove = 0;
    };

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    float mass_ = 1.f;
    float gravityScale_ = 1.f;
    float linearDamping_ = 0.f;
    float angularDamping_ = 0.05f;
    BodyConstraints2D constraints_ = BodyConstraints2D::None;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    bool simulated_ = true;
    RuntimeOnly<State> state_;
};

} // namespace engine
