#pragma once
// Joint2D: the common part of 2D joints. A joint sits on the object of its first body and ties
// that body to `connectedBody` (none: to a fixed point in the world).
//
//   connectedBody            Ref; a joint whose connected body was destroyed stays off
//   enableCollision          whether the two joined bodies still collide with each other
//   anchor                   in this object's local space (follows its scale and mirroring)
//   connectedAnchor          in the connected object's local space, or world space without one
//   autoConfigureConnectedAnchor   on: connectedAnchor is set, when the joint is made, to the
//                            point that coincides with `anchor`
//
// Joints: HingeJoint2D, SliderJoint2D, DistanceJoint2D, WheelJoint2D. Angles are in degrees and
// motor speeds in degrees (or units) per second; measured values are those of the connected body
// relative to this one. Limits are used as given: a mirrored object does not mirror them.
// Changes take effect at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RigidBody2D.h"

#include <cmath>
#include <initializer_list>
#include <optional>

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsSystem;
template <class T> class TypeBuilder;

/// What a concrete joint is made from, in Box2D's terms (body frames, radians).
struct JointFrame {
    /// The body of the joint's own object (Box2D's body A).
    b2Body* own = nullptr;
    /// The connected body, or the world's fixed anchor body (Box2D's body B).
    b2Body* connected = nullptr;
    /// In the own body's frame.
    Vec2 ownAnchor;
    /// In the connected body's frame (the world's, without a connected body).
    Vec2 connectedAnchor;
    /// Connected body's angle minus the own body's when the joint was first made, radians.
    float referenceAngle = 0;
    /// Whether the two bodies still collide.
    bool collideConnected = false;
};

class Joint2D : public Component {
public:
    ~Joint2D() override;

    RigidBody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(RigidBody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool on);

    /// Whether the Box2D joint exists now (both bodies simulated).
    bool inSimulation() const { return state_->joint != nullptr; }

    void onEnabled() override;
    void onDisabled() override;

protected:
    Joint2D() = default;
    Joint2D(const Joint2D&) = default;

    virtual b2Joint* create(b2World& world, const JointFrame& frame) const = 0;
    /// Called when a joined body's mass has changed (settings that depend on it follow).
    virtual void massChanged() {}
    b2Joint* joint() const { return state_->joint; }
    /// Degrees; the angle fixed when the joint was first made.
    float referenceAngleDegrees() const { return rad2deg(state_->referenceAngle.value_or(0.f)); }
    /// Makes the Box2D joint again (after a change Box2D cannot apply in place).
    void remake();
    /// False (with an error) when a value written is not finite: Box2D cannot take it.
    /// Inline: motors are set every physics step, and the check must cost next to nothing.
    bool finite(const char* what, std::initializer_list<float> values) const {
        for (float v : values)
            if (!std::isfinite(v)) [[unlikely]] {
                reportNotFinite(what);
                return false;
            }
        return true;
    }

    template <class T> static void describeJoint(TypeBuilder<T>& t) {
        t.template field<Ref<RigidBody2D>>("connectedBody", &Joint2D::connectedBody_);
        t.template field<bool>("enableCollision", &Joint2D::enableCollision_);
        t.template field<Vec2>("anchor", &Joint2D::anchor_);
        t.template field<Vec2>("connectedAnchor", &Joint2D::connectedAnchor_);
        t.template field<bool>("autoConfigureConnectedAnchor", &Joint2D::autoConfigure_);
    }

private:
    friend class PhysicsSystem;
    void reportNotFinite(const char* what) const;

    struct State {
        PhysicsSystem* system = nullptr;
        b2Joint* joint = nullptr;
        bool waiting = false;          // in the system's list of joints to make
        bool hadConnectedBody = false; // so a destroyed one is not mistaken for "the world"
        bool warned = false;
        std::optional<float> referenceAngle;
    };

    Ref<RigidBody2D> connectedBody_;
    bool enableCollision_ = false;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    bool autoConfigure_ = true;
    RuntimeOnly<State> state_;
};

} // namespace engine
