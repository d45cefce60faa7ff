/*
 * Turns a vehicle's propulsion kind into the object that stands for it, once for the camera and
 * once for aiming, and binds the record's fields to names for reflection. Both lookups switch on
 * vehiclePropulsionType alone, so references filled in for another kind are ignored. They read the
 * record afresh on each call and store nothing, so a changed kind or reference shows in the next
 * result.
 */
#include "game/vehicles/VehicleParam.h"

#include "engine/core/Reflect.h"

namespace game {

// The kind alone selects the reference: withRotor (1) yields RotorCameraFollowObj even if
// CameraFollowObj is also set. There is no fallback from one kind's reference to another's. A
// record left at its default kind, withWheels, uses CameraFollowObj.
engine::GameObject* VehicleParam::followObject() const {
    // Without a default label, compilers that check enum switches can warn when a new propulsion
    // kind has no case here.
    switch (vehiclePropulsionType) {
    case VehiclePropulsionType::withWheels: return CameraFollowObj.get();
    case VehiclePropulsionType::withRotor: return RotorCameraFollowObj.get();
    case VehiclePropulsionType::underWater: return UnderWaterCameraFollowObj.get();
    case VehiclePropulsionType::boat: return BoatCameraFollowObj.get();
    case VehiclePropulsionType::crane: return craneCameraFollowObj.get();
    }
    // Reached when the stored number matches no enumerator, such as 7; the enum's int32_t base can
    // hold such a value.
    return nullptr;
}

// Keep the cases in step with followObject: a new propulsion kind needs a branch in both, or one
// of the two returns null for it.
engine::GameObject* VehicleParam::bodyObject() const {
    switch (vehiclePropulsionType) {
    case VehiclePropulsionType::withWheels: return WheelsBody.get();
    case VehiclePropulsionType::withRotor: return RotorBody.get();
    case VehiclePropulsionType::underWater: return UnderWaterBody.get();
    case VehiclePropulsionType::boat: return BoatBody.get();
    // A crane is represented by its camera object here too, so both lookups return the same
    // pointer for this kind and CraneBody does not affect the result.
    case VehiclePropulsionType::crane: return craneCameraFollowObj.get();
    }
    return nullptr;
}

// The string and the member pointer are independent: renaming a member in C++ leaves the exposed
// name unchanged as long as its string stays. A new member is not exposed until it gets an entry
// here.
void VehicleParam::describe(engine::TypeBuilder<VehicleParam>& t) {
    // One chained statement, each call working on the result of the one before, so a new entry
    // goes before the final semicolon. For the enum fields, the header's enumNames arrays list
    // names by value: underWater is 2 and sits at index 2, so enumerators and names must be
    // changed together.
    t.field("CameraZoomVehicle", &VehicleParam::CameraZoomVehicle)
        .field("vehiclePropulsionType", &VehicleParam::vehiclePropulsionType)
        .field("EnginePitch", &VehicleParam::EnginePitch)
        .field("EnginePitchScale", &VehicleParam::EnginePitchScale)
        .field("JointPitch", &VehicleParam::JointPitch)
        .field("smokePresence", &VehicleParam::smokePresence)
        .field("sirenPresence", &VehicleParam::sirenPresence)
        .field("trackPresence", &VehicleParam::trackPresence)
        .field("rightLeftGroupPresence", &VehicleParam::rightLeftGroupPresence)
        .field("rightUpDownGroupPresence", &VehicleParam::rightUpDownGroupPresence)
        .field("leftUpDownGroupPresence", &VehicleParam::leftUpDownGroupPresence)
        .field("joystickGroupPresence", &VehicleParam::joystickGroupPresence)
        .field("actionButtonPresence", &VehicleParam::actionButtonPresence)
        .field("actionButtonType", &VehicleParam::actionButtonType)
        .field("actionButtonLargeType", &VehicleParam::actionButtonLargeType)
        .field("actionButtonSize", &VehicleParam::actionButtonSize)
        .field("upDownGroupPresence", &VehicleParam::upDownGroupPresence)
        .field("WheelsObj", &VehicleParam::WheelsObj)
        .field("wheelsSpeed", &VehicleParam::wheelsSpeed)
        .field("wheelCount", &VehicleParam::wheelCount)
        .field("TrackObj", &VehicleParam::TrackObj)
        .field("trackSpeed", &VehicleParam::trackSpeed)
        .field("showWheelSelector", &VehicleParam::showWheelSelector)
        .field("showTrackSelector", &VehicleParam::showTrackSelector)
        .field("WheelsBody", &VehicleParam::WheelsBody)
        .field("CameraFollowObj", &VehicleParam::CameraFollowObj)
        .field("showBodySelector", &VehicleParam::showBodySelector)
        .field("JointsObj", &VehicleParam::JointsObj)
        .field("JointsSpeed", &VehicleParam::JointsSpeed)
        .field("JointsTypeList", &VehicleParam::JointsTypeList)
        .field("GUIControlTypesList", &VehicleParam::GUIControlTypesList)
        .field("showJointsSelector", &VehicleParam::showJointsSelector)
        .field("jointCount", &VehicleParam::jointCount)
        .field("ropeLengthMax", &VehicleParam::ropeLengthMax)
        .field("ropeLengthMin", &VehicleParam::ropeLengthMin)
        .field("showOthersSelector", &VehicleParam::showOthersSelector)
        .field("smokeObj", &VehicleParam::smokeObj)
        .field("sirenObj", &VehicleParam::sirenObj)
        .field("hookObj", &VehicleParam::hookObj)
        .field("RotorBody", &VehicleParam::RotorBody)
        .field("RotorCameraFollowObj", &VehicleParam::RotorCameraFollowObj)
        .field("rotorshowBodySelector", &VehicleParam::rotorshowBodySelector)
        .field("xForce", &VehicleParam::xForce)
        .field("yForce", &VehicleParam::yForce)
        .field("BoatBody", &VehicleParam::BoatBody)
        .field("BoatCameraFollowObj", &VehicleParam::BoatCameraFollowObj)
        .field("boatshowBodySelector", &VehicleParam::boatshowBodySelector)
        .field("xForceBoat", &VehicleParam::xForceBoat)
        .field("CraneBody", &VehicleParam::CraneBody)
        .field("craneCameraFollowObj", &VehicleParam::craneCameraFollowObj)
        .field("craneshowBodySelector", &VehicleParam::craneshowBodySelector)
        .field("UnderWaterBody", &VehicleParam::UnderWaterBody)
        .field("UnderWaterCameraFollowObj", &VehicleParam::UnderWaterCameraFollowObj)
        .field("underWatershowBodySelector", &VehicleParam::underWatershowBodySelector)
        .field("xForceUnderWater", &VehicleParam::xForceUnderWater)
        .field("yForceUnderWater", &VehicleParam::yForceUnderWater)
        .field("showGUISelector", &VehicleParam::showGUISelector)
        .field("showActionSelector", &VehicleParam::showActionSelector);
}

} // namespace game
