#pragma once
// WheelJoint2D: the connected body (the wheel) turns freely about the anchor and rides on a
// sprung suspension along an axis fixed in this body (the chassis); a motor drives the wheel.

#include "engine/physics/Joint2D.h"

namespace engine {

class WheelJoint2D final : public Joint2D {
public:
    /// Hertz; 0 makes the suspension rigid.
    float suspensionFrequency() const { return frequency_; }
    void setSuspensionFrequency(float hertz);
    /// 0 (bouncy) .. 1 (critically damped).
    float suspensionDampingRatio() const { return dampingRatio_; }
    void setSuspensionDampingRatio(float ratio);
    /// Direction of travel of the suspension in this body's frame, degrees from its x axis.
    float suspensionAngle() const { return suspensionAngle_; }
    void setSuspensionAngle(float degrees);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    /// Degrees per second; the maximum torque is kept.
    float motorSpeed() const { return motorSpeed_; }
    void setMotorSpeed(float degreesPerSecond);
    /// Newton metres.
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float torque);

    static void describe(TypeBuilder<WheelJoint2D>& t);

protected:
    b2Joint* create(b2World& world, const JointFrame& frame) const override;
    void massChanged() override;

private:
    float frequency_ = 2.f;
    float dampingRatio_ = 0.7f;
    float suspensionAngle_ = 90.f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.f;
    float maxMotorTorque_ = 10000.f;
};

} // namespace engine
