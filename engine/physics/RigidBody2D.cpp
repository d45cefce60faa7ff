/*
 * Keeps a body's settings in plain fields and mirrors them into a Box2D body while one exists.
 * onEnabled() registers with the current PhysicsSystem; onDisabled() and the destructor take the
 * object out again. In between, state_->body decides: when it is null, setters change only the
 * kept values, while forces, impulses and move requests are dropped. Float arguments are checked
 * for being finite before they are stored or handed to Box2D. Moves are not carried out here but
 * queued in the system's movers_ list.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace engine {

namespace {
// Beyond these Box2D's mass and inertia sums lose their precision (and assert on it).
constexpr FieldLimits kMassLimits{0.0001f, 1e6f};

// Box2D has no use for non-finite input: it would spread through the whole island.
bool finiteOrRefused(const RigidBody2D& rb, const char* what, std::initializer_list<float> values) {
    // One bad component refuses the whole value: a velocity of {1, NaN} changes neither x nor y.
    for (float v : values)
        if (!std::isfinite(v)) {
            Log::error(std::string("RigidBody2D on '") + rb.gameObject().path() + "': " + what +
                       " is not a finite number; ignored.");
            return false;
        }
    return true;
}
} // namespace

// Constraints are spelt as an integer, one name, or a list of names.
template <>
struct FieldCodec<BodyConstraints2D> {
    static void read(BodyConstraints2D& out, const Json& j, FieldReader&) {
        if (j.is_number_integer()) {
            int v = detail::integer(j);
            // 7 is all three flags together (1 | 2 | 4); a larger number would set bits that have
            // no meaning here. As an example, 5 freezes x and rotation.
            if (v < 0 || v > 7) throw ContentError("constraints must be 0..7, found " + excerpt(j));
            out = BodyConstraints2D(uint32_t(v));
            return;
        }
        auto named = [](const Json& n) {
            static const std::pair<const char*, BodyConstraints2D> names[] = {
                {"none", BodyConstraints2D::None},
                {"freezePositionX", BodyConstraints2D::FreezePositionX},
                {"freezePositionY", BodyConstraints2D::FreezePositionY},
                {"freezeRotation", BodyConstraints2D::FreezeRotation},
                {"freezePosition", BodyConstraints2D::FreezePosition},
                {"freezeAll", BodyConstraints2D::FreezeAll},
            };
            if (n.is_string())
                for (const auto& [name, value] : names)
                    if (n.get<std::string>() == name) return value;
            throw ContentError("unknown constraint " + excerpt(n) +
                               " (one of: none, freezePositionX, freezePositionY, freezeRotation, freezePosition, freezeAll)");
        };
        if (j.is_string()) {
            out = named(j);
            return;
        }
        if (!j.is_array()) throw ContentError("constraints must be a name, a list of names or 0..7, found " + excerpt(j));
        out = BodyConstraints2D::None;
        // Flags add up, so ["freezePositionX", "freezeRotation"] gives 0 | 1 | 4 = 5. "none" in a
        // list changes nothing, an empty list leaves None, and a number inside a list is refused
        // because named() accepts strings only.
        for (const auto& n : j) out = out | named(n);
    }
};

void RigidBody2D::describe(TypeBuilder<RigidBody2D>& t) {
    t.field("bodyType", &RigidBody2D::bodyType_)
        .field("mass", &RigidBody2D::mass_, kMassLimits)
        .field("gravityScale", &RigidBody2D::gravityScale_)
        .field("linearDamping", &RigidBody2D::linearDamping_)
        .field("angularDamping", &RigidBody2D::angularDamping_)
        .field("constraints", &RigidBody2D::constraints_)
        .field("collisionDetectionMode", &RigidBody2D::detection_)
        .field("simulated", &RigidBody2D::simulated_);
}

RigidBody2D::~RigidBody2D() {
    // Goes by the system this body was registered with, not PhysicsSystem::current(), which need
    // not be the same one any more. Null means there is nothing to undo.
    if (state_->system) state_->system->removeBody(*this);
}

void RigidBody2D::onEnabled() {
    if (PhysicsSystem* s = PhysicsSystem::current()) s->addBody(*this);
}

void RigidBody2D::onDisabled() {
    if (state_->system) state_->system->removeBody(*this);
}

void RigidBody2D::setBodyType(BodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    // The setters use state_->system without a check once body is set, so a body must not be set
    // without its system.
    if (b2Body* b = state_->body) {
        b->SetType(type == BodyType2D::Dynamic ? b2_dynamicBody : type == BodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody);
        state_->system->applyConstraints(*this);
        // SetType() makes Box2D work out the mass afresh from the fixtures' densities, so our mass
        // is applied after it.
        state_->system->updateMass(*this);
    }
}

void RigidBody2D::setMass(float mass) {
    if (!finiteOrRefused(*this, "mass", {mass})) return;
    // Finite values out of range are pulled in rather than refused: 0 or -3 becomes 0.0001, 5e6
    // becomes 1e6. NaN has to be caught beforehand, as clamp cannot order it.
    mass_ = std::clamp(mass, kMassLimits.min, kMassLimits.max);
    if (state_->body) state_->system->updateMass(*this);
}

void RigidBody2D::setGravityScale(float scale) {
    if (!finiteOrRefused(*this, "gravity scale", {scale})) return;
    gravityScale_ = scale;
    if (b2Body* b = state_->body) {
        b->SetGravityScale(scale);
        // Box2D does not integrate a sleeping body, so without this one at rest would ignore the
        // new gravity until something else woke it.
        b->SetAwake(true);
    }
}

void RigidBody2D::setLinearDamping(float damping) {
    if (!finiteOrRefused(*this, "linear damping", {damping})) return;
    linearDamping_ = damping;
    if (b2Body* b = state_->body) b->SetLinearDamping(damping);
}

void RigidBody2D::setAngularDamping(float damping) {
    if (!finiteOrRefused(*this, "angular damping", {damping})) return;
    angularDamping_ = damping;
    if (b2Body* b = state_->body) b->SetAngularDamping(damping);
}

Vec2 RigidBody2D::velocity() const {
    if (b2Body* b = state_->body) return fromB2(b->GetLinearVelocity());
    return state_->velocity;
}

void RigidBody2D::setVelocity(Vec2 v) {
    if (!finiteOrRefused(*this, "velocity", {v.x, v.y})) return;
    if (b2Body* b = state_->body) {
        b->SetLinearVelocity(toB2(v));
        // With a position move pending, the velocity saved for that move is replaced too, so it
        // does not hold on to a value older than this call.
        if (state_->moving && state_->moveTo) state_->velocityBeforeMove = v;
    } else {
        state_->velocity = v;
    }
}

float RigidBody2D::angularVelocity() const {
    if (b2Body* b = state_->body) return rad2deg(b->GetAngularVelocity());
    return state_->angularVelocity;
}

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
    if (!finiteOrRefused(*this, "angular velocity", {degreesPerSecond})) return;
    // Only Box2D's side is in radians: 180 goes in as about 3.1416 and angularVelocity() turns it
    // back. The kept value stays in degrees.
    if (b2Body* b = state_->body)
        b->SetAngularVelocity(deg2rad(degreesPerSecond));
    else
        state_->angularVelocity = degreesPerSecond;
}

Vec2 RigidBody2D::position() const {
    if (b2Body* b = state_->body) return fromB2(b->GetPosition());
    return transform().position().xy();
}

float RigidBody2D::rotation() const {
    if (b2Body* b = state_->body) return rad2deg(b->GetAngle());
    return transform().rotation();
}

void RigidBody2D::movePosition(Vec2 position) {
    if (!state_->body || !finiteOrRefused(*this, "move target", {position.x, position.y})) return;
    state_->moveTo = position;
    // The flag is shared with moveRotation(), so a body asked to both move and turn is queued
    // once. A repeated call only overwrites the target: after {1, 0} and then {2, 0} there is one
    // entry, heading for {2, 0}.
    if (!state_->moving) {
        state_->moving = true;
        state_->system->movers_.push_back(this);
    }
}

void RigidBody2D::moveRotation(float degrees) {
    if (!state_->body || !finiteOrRefused(*this, "turn target", {degrees})) return;
    state_->turnTo = degrees;
    if (!state_->moving) {
        state_->moving = true;
        state_->system->movers_.push_back(this);
    }
}

void RigidBody2D::setConstraints(BodyConstraints2D constraints) {
    // Also ends addConstraints() with flags already set. For removeConstraints(), 5 without
    // FreezeRotation is 5 & 3 = 1, which differs and goes on.
    if (constraints == constraints_) return;
    constraints_ = constraints;
    if (state_->body) state_->system->applyConstraints(*this);
}

void RigidBody2D::setCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    // Box2D sweeps dynamic bodies against static ones anyway; the bullet flag adds the sweep
    // against other dynamic bodies.
    if (b2Body* b = state_->body) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

const char* RigidBody2D::collisionDetectionModeName() const {
    return detection_ == CollisionDetectionMode2D::Continuous ? "Continuous" : "Discrete";
}

void RigidBody2D::setSimulated(bool simulated) {
    simulated_ = simulated;
    // Disabling keeps the Box2D body with its fixtures and velocity, so inSimulation() stays true
    // and switching back on needs no rebuild.
    if (b2Body* b = state_->body) b->SetEnabled(simulated);
}

void RigidBody2D::addForce(Vec2 force) {
    if (!finiteOrRefused(*this, "force", {force.x, force.y})) return;
    // The true wakes a sleeping body, which would otherwise discard the force. Box2D ignores
    // forces on bodies that are not dynamic.
    if (b2Body* b = state_->body) b->ApplyForceToCenter(toB2(force), true);
}

void RigidBody2D::addImpulse(Vec2 impulse) {
    if (!finiteOrRefused(*this, "impulse", {impulse.x, impulse.y})) return;
    // The velocity changes by impulse / mass: 4 newton seconds on 2 kg add 2 units per second.
    if (b2Body* b = state_->body) b->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void RigidBody2D::addAngularImpulse(float impulse) {
    if (!finiteOrRefused(*this, "angular impulse", {impulse})) return;
    if (b2Body* b = state_->body) b->ApplyAngularImpulse(impulse, true);
}

} // namespace engine
