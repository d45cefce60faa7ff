#pragma once
// VehicleControl: the one vehicle controller, on "GameController". The on-screen controls write
// input into it; every frame it ramps and resets that input, every physics step it applies it to
// the active vehicle and holds the others still.
//
//   GameVehicles / activeVehicleIndex        the level's vehicle roots and the active one
//   RightLeftDirection, UpDownDirection      ramped inputs, -1..1
//   RightUpDownDirection, LeftUpDownDirection, JoystickADirection, JoystickBDirection   -1, 0, +1
//   activeVehicleScaleSign                   -1 while the active vehicle is mirrored, else +1
//   button operations                        SetVehicleMovement..., SetRightJoint..., SetLeftJoint...
//   ChangeVehicle / StopAllVehicles / StopAllVehiclesNoLimit   switch and input resets
//   frame steps                              joystick, mirror sign, pause reset, ramps, track
//   physics steps                            wheels, joints and winch, boat, submarine, helicopter
//   ActionButtonActuation                    the action button's press: operates the active tool
//   tool steps (VehicleControlTools.cpp)     icon tint, tools of inactive vehicles off, tool sound
//   sound steps (VehicleControlSounds.cpp)   sources of the active vehicle, volumes, engine and
//                                            joint pitch, exhaust smoke and siren lights
//   activeVehicle() / activeParam()          the active root and its record

#include "engine/audio/AudioSource.h"
#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Joystick.h"

#include <span>
#include <vector>

namespace engine {
class DistanceJoint2D;
class HingeJoint2D;
class SliderJoint2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class VehicleParam;

class VehicleControl final : public engine::Component {
public:
    /// Read for its axes; reset puts its handle back in the centre.
    engine::Ref<engine::Joystick> fixedJoystick;
    /// The level's vehicle roots, in switch order; each carries a VehicleParam.
    std::vector<engine::Ref<engine::GameObject>> GameVehicles;
    int activeVehicleIndex = 0;
    /// Ramped drive input, -1..1.
    float RightLeftDirection = 0;
    /// -1, 0 or +1.
    float RightUpDownDirection = 0;
    /// -1, 0 or +1.
    float LeftUpDownDirection = 0;
    /// Joystick sector, vertical sense: -1, 0 or +1.
    float JoystickADirection = 0;
    /// Joystick sector, horizontal sense: -1, 0 or +1.
    float JoystickBDirection = 0;
    /// Ramped vertical input of helicopters and submarines, -1..1.
    float UpDownDirection = 0;
    /// Degrees, 0 to below 360.
    float joystickAngle = 0;
    bool flipped = false;
    /// -1 or +1.
    float activeVehicleScaleSign = 1;
    bool moveRightLeftRight = false;
    bool moveRightLeftLeft = false;
    bool moveRightLeftStop = false;
    /// Seconds of the drive ramp to full input.
    float moveRightLeftTime = 1;
    float moveRightLeftStartVal = 0;
    /// Progress of the drive ramp, 0..1.
    float RightLeftDirectionlerp = 0;
    bool moveUpDownUp = false;
    bool moveUpDownDown = false;
    bool moveUpDownStop = false;
    /// Seconds of the vertical ramp.
    float moveUpDownTime = 1;
    float moveUpDownStartVal = 0;
    /// Progress of the vertical ramp.
    float UpDownDirectionlerp = 0;
    engine::Ref<engine::AudioSource> engineSound;
    engine::Ref<engine::AudioSource> joint1Sound;
    engine::Ref<engine::AudioSource> joint2Sound;
    engine::Ref<engine::AudioSource> joint3Sound;
    engine::Ref<engine::AudioSource> actionSound;

    /// Seconds the drive ramp takes back to 0.
    static constexpr float kStopRampTime = 0.83f;

    // Start-up and engine callbacks.
    void onSecondPass() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // Buttons of the controls window.
    void SetVehicleMovementRight();
    void SetVehicleMovementLeft();
    void SetVehicleMovementStop();
    void SetVehicleMovementUp();
    void SetVehicleMovementDown();
    void SetVehicleMovementUpDownStop();
    void SetRightJointUpMovement();
    void SetRightJointDownMovement();
    void SetRightJointStopMovement();
    void SetLeftJointUpMovement();
    void SetLeftJointDownMovement();
    void SetLeftJointStopMovement();
    void ChangeVehicle();
    /// Both action buttons: operates the active vehicle's tool.
    void ActionButtonActuation();

    // Input resets.
    void StopAllVehicles();
    void StopAllVehiclesNoLimit();
    void ResetControlsOnGamePause();

    // Every-frame steps.
    void activeVehicleScaleSignCalc();
    void JoystickAngleCalculator();
    void JoystickDirection();
    void SetLerpFunc();
    void SetLerpFuncUpDown();
    void SetTrackAnim();
    /// One drive ramp step from initialVal towards finalVal over timeDuration seconds.
    void updateDirectionwithLerp(float initialVal, float finalVal, float timeDuration);
    /// One vertical ramp step from initialVal towards finalVal over timeDuration seconds.
    void updateDirectionwithLerpUpDown(float initialVal, float finalVal, float timeDuration);
    void SetSirenSmokeParam();
    void HandleVehicleSounds();
    void ActionButtonIconUpdate();
    void ActionButtonNOActuation();
    void ActionButtonSound();

    // Sound sources: the active vehicle's, taken at start and at every switch; volumes divided once.
    void InitiateSounds();
    void ReduceVehicleSounds(float reductionFactor);

    // Start-up steps: mirror the joint limits of mirrored vehicles.
    void InvertHingeJoint2Dlimits();
    void InvertSliderJoint2Dlimits();

    // Every-physics-step steps.
    void SetWheelJointParam();
    void JointFunc();
    void SetBoatForce();
    void SetSubmarineForce();
    void SetHelicopterForce();
    /// Turns the helicopter's RotorBody towards tiltAngle degrees at 12 degrees per second.
    void SetHelicopterTilt(float tiltAngle, engine::GameObject* helicopterObj);
    /// Turns the submarine's UnderWaterBody towards tiltAngle degrees at 12 degrees per second.
    void SetSubmarineTilt(float tiltAngle, engine::GameObject* submarine);

    /// The active vehicle's root (null when the list or the entry is empty).
    engine::GameObject* activeVehicle() const;
    /// The active vehicle's record (null without one).
    VehicleParam* activeParam() const;

    static void describe(engine::TypeBuilder<VehicleControl>& t);

private:
    /// Start-up: one log line per vehicle whose tool or sound sources the scene left out.
    void reportMissingParts() const;
    /// Stops each of the five sources that is set.
    void stopSources();

    // Scratch for the wheel motors each physics step, kept to spare an allocation per vehicle.
    engine::RuntimeOnly<std::vector<const engine::GameObject*>> listedWheels_;
    /// Whether the wheel motors drive the wheel `turned` (against listedWheels_).
    bool listedWheel(const engine::GameObject& turned) const;
    /// The record of vehicle i (below GameVehicles.size()), or null.
    VehicleParam* record(size_t i) const;

    // The physics steps, over each vehicle's record (null where it has none), by index.
    using Records = std::span<VehicleParam* const>;
    /// Every vehicle's record now, in scratch kept between steps.
    Records currentRecords();
    void driveWheels(Records records);
    void driveJoints(Records records);
    void pushBoats(Records records);
    void pushSubmarines(Records records);
    void pushHelicopters(Records records);
    engine::RuntimeOnly<std::vector<VehicleParam*>> stepRecords_;

    // The records are asked for many times a frame, by vehicle index.
    mutable engine::RuntimeOnly<std::vector<engine::KeptComponent<VehicleParam>>> records_;

    // The track animators each vehicle's tread speed goes to every frame, by vehicle index.
    struct TrackAnimators {
        engine::KeptComponent<engine::Animator> track;
        engine::CachedChildFind childTrack{"ChildTrack"};
        engine::KeptComponent<engine::Animator> child;
    };
    engine::RuntimeOnly<std::vector<TrackAnimators>> tracks_;

    // The joint components each vehicle's listed joints drive every physics step, by vehicle and
    // joint; each kind is kept apart, as a joint's kind may be rewritten.
    struct DrivenJoint {
        engine::KeptComponent<engine::HingeJoint2D> hinge;
        engine::KeptComponent<engine::SliderJoint2D> slider;
        engine::KeptComponent<engine::DistanceJoint2D> rope;
    };
    engine::RuntimeOnly<std::vector<std::vector<DrivenJoint>>> joints_;
    /// Vehicle `vehicle`'s kept joints, at least `count` of them.
    std::vector<DrivenJoint>& drivenJoints(size_t vehicle, size_t count);

    /// The kept lookup of vehicle i's tool object (i below GameVehicles.size()).
    engine::CachedLookup& keptTool(size_t i) const;
    /// The active vehicle's (there is one).
    engine::CachedLookup& activeTool() const;
    // The action button's every-frame steps ask for each vehicle's tool and for its icon.
    mutable engine::RuntimeOnly<std::vector<engine::CachedLookup>> tools_;
    engine::RuntimeOnly<engine::CachedLookup> icon_;
};

} // namespace game
