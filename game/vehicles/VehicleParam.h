#pragma once
// VehicleParam: the configuration record on every vehicle root, and the enumerations it uses.
//
//   VehiclePropulsionType   withWheels, withRotor, underWater, boat, crane
//   ...Presence             nine presence switches; Yes (0) means present
//   ActionButtonSize / ActionButtonType / ActionButtonLargeType   the tool of the action button
//   JointType / GUIControlTypes                                    driven joints and their input
//   followObject() / bodyObject()   the objects the camera follows and the enemies aim at
//
// Everything is set in the scene; only wheelsSpeed changes at run time (the stone-wall drill
// slows it). Fields keep the record's own names and order.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <array>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class VehicleParam final : public engine::Component {
public:
    enum class VehiclePropulsionType : int32_t { withWheels = 0, withRotor = 1, underWater = 2, boat = 3, crane = 4 };
    friend constexpr std::array<const char*, 5> enumNames(VehiclePropulsionType) {
        return {"withWheels", "withRotor", "underWater", "boat", "crane"};
    }

    // The presence switches share one spelling: Yes (0) present, No (1) absent.
    enum class SmokePresence : int32_t { Yes = 0, No = 1 };
    enum class SirenPresence : int32_t { Yes = 0, No = 1 };
    enum class TrackPresence : int32_t { Yes = 0, No = 1 };
    enum class RightLeftGroupPresence : int32_t { Yes = 0, No = 1 };
    enum class RightUpDownGroupPresence : int32_t { Yes = 0, No = 1 };
    enum class LeftUpDownGroupPresence : int32_t { Yes = 0, No = 1 };
    enum class JoystickGroupPresence : int32_t { Yes = 0, No = 1 };
    enum class ActionButtonPresence : int32_t { Yes = 0, No = 1 };
    enum class UpDownGroupPresence : int32_t { Yes = 0, No = 1 };
    friend constexpr std::array<const char*, 2> enumNames(SmokePresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(SirenPresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(TrackPresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(RightLeftGroupPresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(RightUpDownGroupPresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(LeftUpDownGroupPresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(JoystickGroupPresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(ActionButtonPresence) { return {"Yes", "No"}; }
    friend constexpr std::array<const char*, 2> enumNames(UpDownGroupPresence) { return {"Yes", "No"}; }

    enum class ActionButtonSize : int32_t { Small = 0, Large = 1 };
    friend constexpr std::array<const char*, 2> enumNames(ActionButtonSize) { return {"Small", "Large"}; }

    // Two enumerations with the same members: the small and the large button's tool.
    enum class ActionButtonType : int32_t {
        Hook = 0, Magnet = 1, Drill = 2, Saw = 3, Jackhammer = 4, Screw = 5,
        Water = 6, Concrete = 7, Asphalt = 8, Missile = 9, CannonBall = 10, Torpedo = 11
    };
    enum class ActionButtonLargeType : int32_t {
        Hook = 0, Magnet = 1, Drill = 2, Saw = 3, Jackhammer = 4, Screw = 5,
        Water = 6, Concrete = 7, Asphalt = 8, Missile = 9, CannonBall = 10, Torpedo = 11
    };
    static constexpr std::array<const char*, 12> kToolNames{"Hook", "Magnet", "Drill", "Saw", "Jackhammer", "Screw",
                                                             "Water", "Concrete", "Asphalt", "Missile", "CannonBall", "Torpedo"};
    friend constexpr std::array<const char*, 12> enumNames(ActionButtonType) { return kToolNames; }
    friend constexpr std::array<const char*, 12> enumNames(ActionButtonLargeType) { return kToolNames; }

    enum class JointType : int32_t { HingeJoint = 0, SliderJoint = 1, DistanceJoint = 2 };
    friend constexpr std::array<const char*, 3> enumNames(JointType) { return {"HingeJoint", "SliderJoint", "DistanceJoint"}; }

    enum class GUIControlTypes : int32_t { RightUpDownGroup = 0, LeftUpDownGroup = 1, JoystickGroupA = 2, JoystickGroupB = 3 };
    friend constexpr std::array<const char*, 4> enumNames(GUIControlTypes) {
        return {"RightUpDownGroup", "LeftUpDownGroup", "JoystickGroupA", "JoystickGroupB"};
    }

    /// World units of camera half height while this vehicle is active; 0 keeps the camera's default.
    float CameraZoomVehicle = 0;
    VehiclePropulsionType vehiclePropulsionType = VehiclePropulsionType::withWheels;
    /// Engine sound pitch at rest.
    float EnginePitch = 1;
    /// Engine pitch added at full input.
    float EnginePitchScale = 0;
    /// Joint sound pitch at full joint input.
    float JointPitch = 1;
    SmokePresence smokePresence = SmokePresence::Yes;
    SirenPresence sirenPresence = SirenPresence::Yes;
    TrackPresence trackPresence = TrackPresence::Yes;
    RightLeftGroupPresence rightLeftGroupPresence = RightLeftGroupPresence::Yes;
    RightUpDownGroupPresence rightUpDownGroupPresence = RightUpDownGroupPresence::Yes;
    LeftUpDownGroupPresence leftUpDownGroupPresence = LeftUpDownGroupPresence::Yes;
    JoystickGroupPresence joystickGroupPresence = JoystickGroupPresence::Yes;
    ActionButtonPresence actionButtonPresence = ActionButtonPresence::Yes;
    ActionButtonType actionButtonType = ActionButtonType::Hook;
    ActionButtonLargeType actionButtonLargeType = ActionButtonLargeType::Hook;
    ActionButtonSize actionButtonSize = ActionButtonSize::Small;
    /// Honoured only for withRotor and underWater vehicles.
    UpDownGroupPresence upDownGroupPresence = UpDownGroupPresence::Yes;
    /// The driven wheels, matched by object name against the wheel joints on WheelsBody.
    std::vector<engine::Ref<engine::GameObject>> WheelsObj;
    /// Degrees per second of wheel motor at full drive; its sign is the vehicle's forward sense.
    float wheelsSpeed = 0;
    /// How many leading entries of WheelsObj are driven.
    int wheelCount = 0;
    engine::Ref<engine::GameObject> TrackObj;
    /// Track animation speed at full drive.
    float trackSpeed = 0;
    bool showWheelSelector = false;
    bool showTrackSelector = false;
    engine::Ref<engine::GameObject> WheelsBody;
    engine::Ref<engine::GameObject> CameraFollowObj;
    bool showBodySelector = false;
    std::vector<engine::Ref<engine::GameObject>> JointsObj;
    /// Per joint: degrees per second (hinge), units per second (slider) or units per physics step (rope).
    std::vector<float> JointsSpeed;
    std::vector<JointType> JointsTypeList;
    std::vector<GUIControlTypes> GUIControlTypesList;
    bool showJointsSelector = false;
    int jointCount = 0;
    /// World units.
    float ropeLengthMax = 0;
    /// World units.
    float ropeLengthMin = 0;
    bool showOthersSelector = false;
    engine::Ref<engine::GameObject> smokeObj;
    engine::Ref<engine::GameObject> sirenObj;
    engine::Ref<engine::GameObject> hookObj;
    engine::Ref<engine::GameObject> RotorBody;
    engine::Ref<engine::GameObject> RotorCameraFollowObj;
    bool rotorshowBodySelector = false;
    /// Units per second of helicopter horizontal velocity at full input.
    float xForce = 0;
    /// Units per second of helicopter vertical velocity at full input.
    float yForce = 0;
    engine::Ref<engine::GameObject> BoatBody;
    engine::Ref<engine::GameObject> BoatCameraFollowObj;
    bool boatshowBodySelector = false;
    /// Units per second of boat velocity at full drive.
    float xForceBoat = 0;
    engine::Ref<engine::GameObject> CraneBody;
    engine::Ref<engine::GameObject> craneCameraFollowObj;
    bool craneshowBodySelector = false;
    engine::Ref<engine::GameObject> UnderWaterBody;
    engine::Ref<engine::GameObject> UnderWaterCameraFollowObj;
    bool underWatershowBodySelector = false;
    /// Units per second of submarine horizontal velocity at full input.
    float xForceUnderWater = 0;
    /// Units per second of submarine vertical velocity at full input.
    float yForceUnderWater = 0;
    bool showGUISelector = false;
    bool showActionSelector = false;

    /// The object the level camera follows, by propulsion kind (null for an unknown kind).
    engine::GameObject* followObject() const;
    /// The object the enemies aim at, by propulsion kind (null for an unknown kind).
    engine::GameObject* bodyObject() const;

    static void describe(engine::TypeBuilder<VehicleParam>& t);
};

} // namespace game
