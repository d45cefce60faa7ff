#pragma once
// SliderJoint2D: the connected body slides along an axis fixed in this body (no relative
// rotation), optionally within translation limits and driven by a motor.

#include "engine/physics/Joint2D.h"

namespace engine {

class SliderJoint2D final : public Joint2D {
public:
    /// Direction of the axis in this body's frame, degrees from its x axis (not mirrored by scale).
    float angle() const { return angle_; }
    void setAngle(float degrees);

    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    /// World units along the axis from where the anchors meet.
    float lowerTranslation() const { return lowerTranslation_; }
    float upperTranslation() const { return upperTranslation_; }
    void setLimits(float lower, float upper);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    /// World units per second; the maximum force is kept.
    float motorSpeed() const { return motorSpeed_; }
    void setMotorSpeed(float unitsPerSecond);
    /// Newtons.
    float maxMotorForce() const { return maxMotorForce_; }
    void setMaxMotorForce(float force);

    /// World units along the axis, measured like the limits; 0 while not in the simulation.
    float jointTranslation() const;

    static void describe(TypeBuilder<SliderJoint2D>& t);

protected:
    b2Joint* create(b2World& world, const JointFrame& frame) const override;

private:
    float angle_ = 0.f;
    bool useLimits_ = false;
    float lowerTranslation_ = 0.f;
    float upperTranslation_ = 0.f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.f;
    float maxMotorForce_ = 10000.f;
};

} // namespace engine
