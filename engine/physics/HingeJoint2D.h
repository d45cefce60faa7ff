#pragma once
// HingeJoint2D: the connected body turns about the anchor, optionally within angle limits and
// driven by a motor.

#include "engine/physics/Joint2D.h"

namespace engine {

class HingeJoint2D final : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    /// Degrees, relative to the angle between the bodies when the joint was made.
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void setLimits(float lowerDegrees, float upperDegrees);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    /// Degrees per second; the maximum torque is kept.
    float motorSpeed() const { return motorSpeed_; }
    void setMotorSpeed(float degreesPerSecond);
    /// Newton metres.
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float torque);

    /// Degrees: the connected body's angle minus this one's when the joint was first made.
    float referenceAngle() const { return referenceAngleDegrees(); }
    /// Degrees, measured like the limits; 0 while the joint is not in the simulation.
    float jointAngle() const;

    static void describe(TypeBuilder<HingeJoint2D>& t);

protected:
    b2Joint* create(b2World& world, const JointFrame& frame) const override;

private:
    bool useLimits_ = false;
    float lowerAngle_ = 0.f;
    float upperAngle_ = 359.f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.f;
    float maxMotorTorque_ = 10000.f;
};

} // namespace engine
