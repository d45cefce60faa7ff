/*
 * Turns button and joystick input into motion of the vehicle at activeVehicleIndex. Button methods
 * and the joystick write direction values between -1 and 1; the frame update ramps the horizontal
 * and vertical ones over time, and the physics step multiplies them by the speeds in each
 * vehicle's VehicleParam to set motors, velocities and rope lengths. Start-up adapts joint limits
 * to mirrored and scaled rigs once, before anything is driven. Vehicles without a record are
 * skipped throughout, and component lookups made again and again are kept in lists indexed like
 * GameVehicles.
 */
#include "game/vehicles/VehicleControl.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animator.h"
#include "game/level/GameScript.h"
#include "game/level/Haptic.h"
#include "game/level/LevelLookup.h"
#include "game/level/VolumeFactor.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/helicopterScript.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Propulsion = VehicleParam::VehiclePropulsionType;

// An uncached lookup for the limit passes at start-up, unlike record(), which goes through the
// kept lookups.
VehicleParam* recordOf(const engine::Ref<engine::GameObject>& root) {
    return root ? root->getComponent<VehicleParam>() : nullptr;
}

template <class T>
T* componentOn(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<T>() : nullptr;
}

// Joint i of a record is driven only when every list has its entry; a shorter list is a content
// fault that start-up reports once.
size_t drivenJointCount(const VehicleParam& p) {
    // A negative count becomes 0 before the cast; as size_t it would turn into a huge number and
    // the list sizes alone would decide. A jointCount of 4 with lists of 4, 4, 3 and 4 entries
    // gives 3.
    size_t n = static_cast<size_t>(std::max(p.jointCount, 0));
    return std::min({n, p.JointsObj.size(), p.JointsSpeed.size(), p.JointsTypeList.size(), p.GUIControlTypesList.size()});
}

size_t drivenWheelCount(const VehicleParam& p) {
    return std::min(static_cast<size_t>(std::max(p.wheelCount, 0)), p.WheelsObj.size());
}

// A negative scale x on the root is what counts as mirrored; joint limits are flipped at start-up
// for such a vehicle.
bool mirrored(const engine::GameObject& root) { return root.transform().localScale().x < 0; }

// Starts a ramp: its own flag on, the other two off, from the current value, progress 0.
void startRamp(bool& on, bool& offA, bool& offB, float& startVal, float current, float& progress) {
    on = true;
    offA = false;
    offB = false;
    // Starting from the current value keeps the motion continuous: reversing at 0.6 ramps from 0.6
    // to -1 without a jump.
    startVal = current;
    progress = 0;
}

} // namespace

// Null stands both for an index outside the list and for an empty slot, so callers need one check.
engine::GameObject* VehicleControl::activeVehicle() const {
    if (activeVehicleIndex < 0 || activeVehicleIndex >= static_cast<int>(GameVehicles.size())) return nullptr;
    return GameVehicles[static_cast<size_t>(activeVehicleIndex)].get();
}

VehicleParam* VehicleControl::activeParam() const {
    if (activeVehicleIndex < 0 || activeVehicleIndex >= static_cast<int>(GameVehicles.size())) return nullptr;
    return record(static_cast<size_t>(activeVehicleIndex));
}

// Const, yet it fills a cache: slot i of the kept lookups belongs to vehicle i, and the list is
// resized whenever GameVehicles has changed its length. The index is not checked here, so callers
// have to stay below GameVehicles.size().
VehicleParam* VehicleControl::record(size_t i) const {
    if (records_->size() != GameVehicles.size()) records_->resize(GameVehicles.size());
    return (*records_)[i].get(GameVehicles[i].get());
}

void VehicleControl::onSecondPass() {
    for (size_t i = 0; i < GameVehicles.size(); ++i) {
        const VehicleParam* p = record(i);
        const std::string where = "VehicleControl on '" + gameObject().path() + "': vehicle " + std::to_string(i);
        if (!p) {
            engine::Log::error(where + " has no VehicleParam; it is not driven.");
            continue;
        }
        if (drivenJointCount(*p) < static_cast<size_t>(std::max(p->jointCount, 0)))
            engine::Log::error(where + " lists fewer joints than its jointCount; the missing ones are not driven.");
        if (drivenWheelCount(*p) < static_cast<size_t>(std::max(p->wheelCount, 0)))
            engine::Log::error(where + " lists fewer wheels than its wheelCount; the missing ones are not driven.");
    }
    reportMissingParts();
    // This pass and the next rewrite the joints' limits from their current values, so they must
    // run once per start: a second hinge pass would undo the first, and a second slider pass would
    // scale the translations again.
    InvertHingeJoint2Dlimits();
    InvertSliderJoint2Dlimits();
    InitiateSounds();
    stopSources();
    ReduceVehicleSounds(volumeLevelFactor());
}

// The order counts. The joystick angle is computed before the sector lookup reads it, and the
// pause reset comes before the ramps. StopAllVehicles() is last, so its zeros override whatever
// the ramps have just written. The tracks are set before the ramps and so follow the direction of
// the previous frame.
void VehicleControl::onFrame() {
    SetSirenSmokeParam();
    SetTrackAnim();
    JoystickAngleCalculator();
    JoystickDirection();
    activeVehicleScaleSignCalc();
    ResetControlsOnGamePause();
    SetLerpFunc();
    SetLerpFuncUpDown();
    HandleVehicleSounds();
    ActionButtonIconUpdate();
    ActionButtonNOActuation();
    ActionButtonSound();
    StopAllVehicles();
}

void VehicleControl::onPhysicsStep() {
    // At time scale 0 the whole step is skipped, so motors and velocities keep what the last
    // running step wrote.
    if (engine::clock().timeScale() == 0) return;
    // Nothing below adds or removes a component (a removal waits for the end of the frame), so
    // the records looked up once serve all five steps.
    const Records records = currentRecords();
    driveWheels(records);
    driveJoints(records);
    pushBoats(records);
    pushSubmarines(records);
    pushHelicopters(records);
}

// Refills one kept buffer so that entry i belongs to vehicle i, with null for a vehicle that has
// no record; the drive methods skip the nulls.
VehicleControl::Records VehicleControl::currentRecords() {
    auto& records = *stepRecords_;
    records.resize(GameVehicles.size());
    for (size_t i = 0; i < records.size(); ++i) records[i] = record(i);
    return records;
}

// These five run one part of the physics step by itself, with freshly collected records and
// without the time scale check of onPhysicsStep().
void VehicleControl::SetWheelJointParam() { driveWheels(currentRecords()); }
void VehicleControl::JointFunc() { driveJoints(currentRecords()); }
void VehicleControl::SetBoatForce() { pushBoats(currentRecords()); }
void VehicleControl::SetSubmarineForce() { pushSubmarines(currentRecords()); }
void VehicleControl::SetHelicopterForce() { pushHelicopters(currentRecords()); }

// --- Buttons -------------------------------------------------------------------------------

void VehicleControl::SetVehicleMovementRight() {
    // Sets up the ramp and nothing more; SetLerpFunc() moves RightLeftDirection towards 1 during
    // the frame updates.
    startRamp(moveRightLeftRight, moveRightLeftLeft, moveRightLeftStop, moveRightLeftStartVal, RightLeftDirection,
              RightLeftDirectionlerp);
}
void VehicleControl::SetVehicleMovementLeft() {
    startRamp(moveRightLeftLeft, moveRightLeftRight, moveRightLeftStop, moveRightLeftStartVal, RightLeftDirection,
              RightLeftDirectionlerp);
}
void VehicleControl::SetVehicleMovementStop() {
    // A release does not zero the direction at once: it starts a ramp to 0 that lasts
    // kStopRampTime.
    startRamp(moveRightLeftStop, moveRightLeftRight, moveRightLeftLeft, moveRightLeftStartVal, RightLeftDirection,
              RightLeftDirectionlerp);
}
void VehicleControl::SetVehicleMovementUp() {
    startRamp(moveUpDownUp, moveUpDownDown, moveUpDownStop, moveUpDownStartVal, UpDownDirection, UpDownDirectionlerp);
}
void VehicleControl::SetVehicleMovementDown() {
    startRamp(moveUpDownDown, moveUpDownUp, moveUpDownStop, moveUpDownStartVal, UpDownDirection, UpDownDirectionlerp);
}
void VehicleControl::SetVehicleMovementUpDownStop() {
    startRamp(moveUpDownStop, moveUpDownUp, moveUpDownDown, moveUpDownStartVal, UpDownDirection, UpDownDirectionlerp);
}
// The right pair is mounted the other way round from the left: its up button writes -1.
void VehicleControl::SetRightJointUpMovement() { RightUpDownDirection = -1; }
// Joint directions switch at once, without a ramp, and hold until another joint button method or a
// reset writes them.
void VehicleControl::SetRightJointDownMovement() { RightUpDownDirection = 1; }
void VehicleControl::SetRightJointStopMovement() { RightUpDownDirection = 0; }
void VehicleControl::SetLeftJointUpMovement() { LeftUpDownDirection = 1; }
void VehicleControl::SetLeftJointDownMovement() { LeftUpDownDirection = -1; }
void VehicleControl::SetLeftJointStopMovement() { LeftUpDownDirection = 0; }

void VehicleControl::ChangeVehicle() {
    // Clears the input before the index moves, so the next vehicle does not set off with a
    // direction still held for the last one.
    StopAllVehiclesNoLimit();
    RightLeftDirectionlerp = 0;
    RightLeftDirection = 0;
    stopSources();
    ++activeVehicleIndex;
    // Wraps around: with three vehicles index 2 becomes 3 and then 0. An empty list also ends at
    // 0, for which activeVehicle() returns null.
    if (activeVehicleIndex >= static_cast<int>(GameVehicles.size())) activeVehicleIndex = 0;
    InitiateSounds();
    if (GameScript* level = levelController()) level->StartVehicleCameraZoom();
    hapticPulse(platform::HapticKind::Selection);
}

// --- Resets --------------------------------------------------------------------------------

void VehicleControl::StopAllVehiclesNoLimit() {
    if (fixedJoystick) fixedJoystick->reset();
    RightLeftDirection = 0;
    moveRightLeftRight = false;
    moveRightLeftLeft = false;
    // The stop flag stays on with a start value of 0, so later ramp steps compute 0 + (0 - 0) *
    // progress and the direction remains 0 until a button starts a new ramp.
    moveRightLeftStop = true;
    moveRightLeftStartVal = 0;
    RightLeftDirectionlerp = 0;
    moveUpDownUp = false;
    moveUpDownDown = false;
    moveUpDownStop = true;
    moveUpDownStartVal = 0;
    UpDownDirectionlerp = 0;
    UpDownDirection = 0;
    RightUpDownDirection = 0;
    LeftUpDownDirection = 0;
    JoystickADirection = 0;
    JoystickBDirection = 0;
}

void VehicleControl::StopAllVehicles() {
    const GameScript* level = levelController();
    if (!level) return;
    // Repeated every frame while one of these states lasts, so a button pressed under an open
    // window is cancelled again at the end of the update.
    if (level->MissionSuccessfulDisplayed || level->MissionFailedDisplayed || level->Paused) StopAllVehiclesNoLimit();
}

void VehicleControl::ResetControlsOnGamePause() {
    const GameScript* level = levelController();
    if (!level || !level->Paused) return;
    if (fixedJoystick) fixedJoystick->reset();
    RightLeftDirectionlerp = 0;
    moveRightLeftRight = false;
    moveRightLeftLeft = false;
    moveRightLeftStop = true;
    // Copied before UpDownDirection is cleared below, so the vertical stop ramp later in the same
    // frame starts from the old value; StopAllVehicles() at the end of the frame then zeroes both.
    moveUpDownStartVal = UpDownDirection;
    UpDownDirectionlerp = 0;
    moveUpDownUp = false;
    moveUpDownDown = false;
    moveUpDownStop = true;
    RightUpDownDirection = 0;
    LeftUpDownDirection = 0;
    JoystickADirection = 0;
    JoystickBDirection = 0;
    UpDownDirection = 0;
}

// --- Every frame ---------------------------------------------------------------------------

void VehicleControl::activeVehicleScaleSignCalc() {
    const engine::GameObject* root = activeVehicle();
    if (!root) return;
    const float x = root->transform().localScale().x;
    // The sign later reverses joint motors on a mirrored rig; a scale x of exactly 0 has no side
    // and keeps the previous sign.
    if (x < 0) activeVehicleScaleSign = -1;
    else if (x > 0) activeVehicleScaleSign = 1;
}

void VehicleControl::JoystickAngleCalculator() {
    const VehicleParam* p = activeParam();
    if (!p || p->joystickGroupPresence != VehicleParam::JoystickGroupPresence::Yes) return;
    const engine::Vec2 axes = fixedJoystick ? fixedJoystick->direction() : engine::Vec2{};
    // atan2 gives -180 to 180 degrees and the shift below brings that to 0 to 360: axes of (0, -1)
    // give -90, which becomes 270. Axes of (0, 0), also used when there is no joystick, give 0.
    float angle = engine::rad2deg(std::atan2(axes.y, axes.x));
    if (angle < 0) angle += 360;
    // A hair below 0 rounds up to 360 in single precision; keep the angle below 360.
    if (angle >= 360) angle = 0;
    joystickAngle = angle;
}

void VehicleControl::JoystickDirection() {
    const VehicleParam* p = activeParam();
    if (!p || p->joystickGroupPresence != VehicleParam::JoystickGroupPresence::Yes) return;
    struct Sector {
        float from, to;
        // The values for JoystickADirection and JoystickBDirection, in that order.
        float a, b;
    };
    // Open intervals: on a boundary the previous values stay.
    static constexpr Sector kSectors[] = {
        {0, 30, 0, 1},     {30, 60, 1, 1},     {60, 120, 1, 0},   {120, 150, 1, -1}, {150, 210, 0, -1},
        {210, 240, -1, -1}, {240, 300, -1, 0}, {300, 330, -1, 1}, {330, 360, 0, 1},
    };
    const float angle = joystickAngle;
    // Angle 0 stands for the stick at rest, so both directions drop to 0 here instead of being
    // kept as on the other sector bounds.
    if (angle == 0) {
        JoystickADirection = 0;
        JoystickBDirection = 0;
        return;
    }
    // At 45 degrees the second sector matches and gives A = 1, B = 1; exactly 60 matches none and
    // changes nothing.
    for (const Sector& s : kSectors)
        if (angle > s.from && angle < s.to) {
            JoystickADirection = s.a;
            JoystickBDirection = s.b;
            return;
        }
}

void VehicleControl::updateDirectionwithLerp(float initialVal, float finalVal, float timeDuration) {
    const float dt = engine::clock().deltaTime();
    // Progress is the elapsed share of the ramp time: frames of 0.02 s in a ramp of 0.5 s add 0.04
    // each, so 25 of them complete it. A duration of 0 or less jumps straight to the target.
    RightLeftDirectionlerp = timeDuration > 0 ? engine::clamp01(RightLeftDirectionlerp + dt / timeDuration) : 1.f;
    // Interpolates from the stored start, not from the current value, which keeps the ramp linear.
    // From 0.6 to -1 at progress 0.5 it gives 0.6 - 1.6 * 0.5 = -0.2.
    RightLeftDirection = initialVal + (finalVal - initialVal) * RightLeftDirectionlerp;
}

void VehicleControl::updateDirectionwithLerpUpDown(float initialVal, float finalVal, float timeDuration) {
    const float dt = engine::clock().deltaTime();
    // The vertical progress is kept unclamped and clamped only where it is applied.
    UpDownDirectionlerp = timeDuration > 0 ? UpDownDirectionlerp + dt / timeDuration : 1.f;
    UpDownDirection = initialVal + (finalVal - initialVal) * engine::clamp01(UpDownDirectionlerp);
}

void VehicleControl::SetLerpFunc() {
    // A ramp takes the same time whatever its distance, so reversing from 1 to -1 lasts as long as
    // setting off from 0.
    if (moveRightLeftRight) updateDirectionwithLerp(moveRightLeftStartVal, 1, moveRightLeftTime);
    else if (moveRightLeftLeft) updateDirectionwithLerp(moveRightLeftStartVal, -1, moveRightLeftTime);
    else if (moveRightLeftStop) updateDirectionwithLerp(moveRightLeftStartVal, 0, kStopRampTime);
}

void VehicleControl::SetLerpFuncUpDown() {
    // The vertical stop is shorter than the start by the factor 1.2: with a moveUpDownTime of 0.6
    // s it settles in 0.5 s.
    if (moveUpDownUp) updateDirectionwithLerpUpDown(moveUpDownStartVal, 1, moveUpDownTime);
    else if (moveUpDownDown) updateDirectionwithLerpUpDown(moveUpDownStartVal, -1, moveUpDownTime);
    else if (moveUpDownStop) updateDirectionwithLerpUpDown(moveUpDownStartVal, 0, moveUpDownTime / 1.2f);
}

void VehicleControl::SetTrackAnim() {
    for (size_t i = 0; i < GameVehicles.size(); ++i) {
        const VehicleParam* p = record(i);
        if (!p || p->vehiclePropulsionType != Propulsion::withWheels || p->trackPresence != VehicleParam::TrackPresence::Yes)
            continue;
        // Stays 0 for an inactive vehicle, and that 0 is still written below, which halts its
        // track after a change of vehicle.
        float s = 0;
        if (static_cast<int>(i) == activeVehicleIndex) {
            const float x = GameVehicles[i]->transform().localScale().x;
            // The track's clip runs one way; which way the vehicle drives depends on its mirror
            // and on the sign of its forward sense.
            const float towardsFront = x < 0 ? RightLeftDirection : (x > 0 ? -RightLeftDirection : 0.f);
            // With direction 1 and positive wheelsSpeed a mirrored vehicle gets s = 1 and an
            // unmirrored one -1; negative wheelsSpeed swaps the two, and a wheelsSpeed of 0 leaves
            // the track still.
            if (p->wheelsSpeed > 0) s = towardsFront;
            else if (p->wheelsSpeed < 0) s = -towardsFront;
        }
        const engine::Ref<engine::GameObject>& track = p->TrackObj;
        if (!track) continue;
        const float speed = s * p->trackSpeed;
        if (tracks_->size() != GameVehicles.size()) tracks_->resize(GameVehicles.size());
        TrackAnimators& kept = (*tracks_)[i];
        // The parameter goes to an Animator on the track object and to one on its child, whichever
        // of them exist.
        if (auto* anim = kept.track.get(track.get())) anim->setFloat("animSpeed", speed);
        if (auto* anim = kept.child.get(kept.childTrack.get(*track))) anim->setFloat("animSpeed", speed);
    }
}

// --- Start-up: mirrored joint limits --------------------------------------------------------

void VehicleControl::InvertHingeJoint2Dlimits() {
    for (const auto& root : GameVehicles) {
        const VehicleParam* p = recordOf(root);
        if (!p || !mirrored(*root)) continue;
        for (size_t i = 0, n = drivenJointCount(*p); i < n; ++i) {
            if (p->JointsTypeList[i] != VehicleParam::JointType::HingeJoint) continue;
            // Mirroring reverses the sense of rotation, so the range is negated and its ends
            // change places to keep the lower one below the upper: -10 to 45 becomes -45 to 10.
            if (auto* hinge = componentOn<engine::HingeJoint2D>(p->JointsObj[i]))
                hinge->setLimits(-hinge->upperAngle(), -hinge->lowerAngle());
        }
    }
}

void VehicleControl::InvertSliderJoint2Dlimits() {
    for (const auto& root : GameVehicles) {
        const VehicleParam* p = recordOf(root);
        // Unmirrored vehicles are not skipped as in the hinge pass, because the scaling applies to
        // them too.
        if (!p) continue;
        for (size_t i = 0, n = drivenJointCount(*p); i < n; ++i) {
            if (p->JointsTypeList[i] != VehicleParam::JointType::SliderJoint) continue;
            auto* slider = componentOn<engine::SliderJoint2D>(p->JointsObj[i]);
            if (!slider) continue;
            // Limits are authored in the rig's own units; the rig's scale stretches them.
            const float scale = std::fabs(p->JointsObj[i]->root().transform().localScale().x);
            // At a scale of 0.5 limits of -1 to 3 become -0.5 to 1.5. The mirrored case below
            // reads these scaled values back and turns them into -1.5 to 0.5, so the scaling has
            // to come first.
            slider->setLimits(slider->lowerTranslation() * scale, slider->upperTranslation() * scale);
            if (mirrored(*root)) {
                slider->setAngle(-slider->angle());
                slider->setLimits(-slider->upperTranslation(), -slider->lowerTranslation());
            }
        }
    }
}

// --- Every physics step ---------------------------------------------------------------------

// A wheel is driven when it is listed or shares a listed wheel's name. Its own entry is looked for
// first: in a rig that lists its wheels themselves no name is compared.
bool VehicleControl::listedWheel(const engine::GameObject& turned) const {
    const auto& listed = *listedWheels_;
    if (std::find(listed.begin(), listed.end(), &turned) != listed.end()) return true;
    return std::any_of(listed.begin(), listed.end(), [&](const engine::GameObject* w) { return w->name() == turned.name(); });
}

void VehicleControl::driveWheels(Records records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const VehicleParam* p = records[i];
        if (!p || p->vehiclePropulsionType != Propulsion::withWheels || !p->WheelsBody) continue;
        // An inactive vehicle is written 0 rather than skipped, since its motors would otherwise
        // keep the last speed they were given.
        const float speed = static_cast<int>(i) == activeVehicleIndex ? p->wheelsSpeed * RightLeftDirection : 0.f;
        // Every physics step: the listed wheels are resolved once, not once per joint, and the
        // joints are walked in place rather than gathered.
        listedWheels_->clear();
        for (size_t k = 0, n = drivenWheelCount(*p); k < n; ++k)
            if (const engine::GameObject* listed = p->WheelsObj[k].get()) listedWheels_->push_back(listed);
        for (const auto& c : p->WheelsBody->components()) {
            // The joints sit on WheelsBody and each names its wheel as the connected body, so the
            // match goes from joint to wheel. Other components give null here, and a joint without
            // a connected body is passed over.
            auto* joint = engine::componentCast<engine::WheelJoint2D>(c.get());
            const engine::RigidBody2D* wheel = joint ? joint->connectedBody() : nullptr;
            if (wheel && listedWheel(wheel->gameObject())) joint->setMotorSpeed(speed);
        }
    }
}

void VehicleControl::driveJoints(Records records) {
    // Indexed by the numeric value of GUIControlTypes, so the order must stay in step with that
    // enum: 0 is the right pair, 1 the left pair, 2 joystick A and 3 joystick B.
    const float groupInput[4] = {RightUpDownDirection, LeftUpDownDirection, JoystickADirection, JoystickBDirection};
    for (size_t vi = 0; vi < records.size(); ++vi) {
        const VehicleParam* p = records[vi];
        if (!p) continue;
        const bool active = static_cast<int>(vi) == activeVehicleIndex;
        const size_t n = drivenJointCount(*p);
        std::vector<DrivenJoint>& kept = drivenJoints(vi, n);
        for (size_t i = 0; i < n; ++i) {
            const engine::GameObject* object = p->JointsObj[i].get();
            const int group = static_cast<int>(p->GUIControlTypesList[i]);
            // A group outside 0 to 3 has no input. Its hinge and slider motors are then not
            // written at all, and a rope gets a step of 0 and keeps its length.
            const bool known = group >= 0 && group <= 3;
            const float w = known ? p->JointsSpeed[i] * groupInput[group] : 0.f;
            const auto g = p->GUIControlTypesList[i];
            using G = VehicleParam::GUIControlTypes;
            switch (p->JointsTypeList[i]) {
            case VehicleParam::JointType::HingeJoint:
                // The mirror sign applies to hinges except those on joystick B: with speed 30,
                // input 1 and sign -1 the motor gets -30, but on joystick B it gets 30.
                if (auto* hinge = kept[i].hinge.get(object); hinge && known)
                    hinge->setMotorSpeed(!active ? 0.f : (g == G::JoystickGroupB ? w : w * activeVehicleScaleSign));
                break;
            case VehicleParam::JointType::SliderJoint:
                // Among sliders just joystick A takes the mirror sign; the slider angles of a
                // mirrored vehicle were already negated at start-up.
                if (auto* slider = kept[i].slider.get(object); slider && known)
                    slider->setMotorSpeed(!active ? 0.f : (g == G::JoystickGroupA ? w * activeVehicleScaleSign : w));
                break;
            case VehicleParam::JointType::DistanceJoint:
                // For a rope w is a change of length per physics step, not a motor speed: a
                // JointsSpeed of 0.02 with input -1 shortens it by 0.02 each step. An inactive
                // vehicle's rope is not written and keeps its length.
                if (auto* rope = kept[i].rope.get(object); rope && active) {
                    const float length = rope->distance();
                    // The step is taken whole, so the rope may end one step beyond a bound.
                    if ((length > p->ropeLengthMin && w < 0) || (length < p->ropeLengthMax && w > 0))
                        rope->setDistance(length + w);
                }
                break;
            }
        }
    }
}

std::vector<VehicleControl::DrivenJoint>& VehicleControl::drivenJoints(size_t vehicle, size_t count) {
    auto& all = *joints_;
    if (all.size() != GameVehicles.size()) all.resize(GameVehicles.size());
    // Slots are added but not removed, so entry i goes on serving joint i. The returned reference
    // holds until a later call resizes the outer list.
    if (all[vehicle].size() < count) all[vehicle].resize(count);
    return all[vehicle];
}

void VehicleControl::pushBoats(Records records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const VehicleParam* p = records[i];
        if (!p || p->vehiclePropulsionType != Propulsion::boat) continue;
        auto* body = componentOn<engine::RigidBody2D>(p->BoatBody);
        if (!body) continue;
        // An inactive boat is held at zero velocity, while the active one without input is not
        // written, so it drifts on under physics. With input the vertical velocity is set to 0 as
        // well.
        if (static_cast<int>(i) != activeVehicleIndex) body->setVelocity({0, 0});
        else if (RightLeftDirection != 0) body->setVelocity({p->xForceBoat * RightLeftDirection, 0});
    }
}

void VehicleControl::pushSubmarines(Records records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const VehicleParam* p = records[i];
        if (!p || p->vehiclePropulsionType != Propulsion::underWater) continue;
        auto* body = componentOn<engine::RigidBody2D>(p->UnderWaterBody);
        if (!body) continue;
        if (static_cast<int>(i) == activeVehicleIndex) {
            if (UpDownDirection == 0 && RightLeftDirection == 0) body->setVelocity({0, 0});
            else body->setVelocity({p->xForceUnderWater * RightLeftDirection, -(p->yForceUnderWater * UpDownDirection)});
            // The lean follows the ramped direction, so full right aims at -2.5 degrees and half
            // left at 1.25.
            SetSubmarineTilt(RightLeftDirection * -2.5f, GameVehicles[i].get());
        } else {
            const engine::Vec2 v = body->velocity();
            if (v.x < 0 || v.y < -0.1f) {
                body->setVelocity({0, 0});
                SetSubmarineTilt(0, GameVehicles[i].get());
            }
        }
    }
}

void VehicleControl::pushHelicopters(Records records) {
    static constexpr engine::Vec2 kIdleSink{0, -0.1f};
    for (size_t i = 0; i < records.size(); ++i) {
        const VehicleParam* p = records[i];
        if (!p || p->vehiclePropulsionType != Propulsion::withRotor) continue;
        auto* script = GameVehicles[i]->getComponent<helicopterScript>();
        // A destroyed helicopter gets neither velocity nor tilt from here, so its body is left to
        // physics.
        if (script && script->helicopterDestroyed) continue;
        auto* body = componentOn<engine::RigidBody2D>(p->RotorBody);
        if (!body) continue;
        if (static_cast<int>(i) == activeVehicleIndex) {
            if (UpDownDirection == 0 && RightLeftDirection == 0) {
                // Written at every step without input, so the helicopter settles at a steady 0.1
                // per second instead of gathering speed as it falls.
                body->setVelocity(kIdleSink);
            } else {
                if (script) script->helicopterStart = true;
                body->setVelocity({p->xForce * RightLeftDirection, -(p->yForce * UpDownDirection)});
            }
            SetHelicopterTilt(RightLeftDirection * -6.f, GameVehicles[i].get());
        } else {
            const engine::Vec2 v = body->velocity();
            // The idle sink itself does not pass this test, so a helicopter already set to it is
            // not written again unless it moves left or falls faster.
            if (v.x < 0 || v.y < -0.1f) {
                body->setVelocity(kIdleSink);
                SetHelicopterTilt(0, GameVehicles[i].get());
            }
        }
    }
}

namespace {

// Turns `body` towards `a` degrees by at most 12 degrees per second, never beyond ±|a|: when the
// input falls the tilt follows the shrinking bound at once.
void tiltTowards(engine::RigidBody2D& body, float a) {
    const float r = body.rotation();
    // At a fixed step of 0.02 s this is 0.24 degrees, so turning from 0 to a steady target of -6
    // takes about 25 steps.
    const float m = 12.f * engine::clock().fixedDeltaTime();
    const float d = engine::deltaAngle(r, a);
    // Within one step of the target the target itself is taken, so the body does not swing back
    // and forth around it.
    float n = (d > -m && d < m) ? a : r + std::copysign(m, d);
    // If the target shrinks from -6 to -2 while the body is at -5, the turn gives -4.76 and the
    // clamp brings it to -2 in the same step. A target of 0 leaves a range of just 0 and levels
    // the body at once.
    n = std::clamp(n, -std::fabs(a), std::fabs(a));
    body.moveRotation(n);
}

} // namespace

// Fetches the record and body from the given object, so it works for any vehicle and not just the
// active one; a null object, a missing record or a missing body leaves everything as it is.
void VehicleControl::SetHelicopterTilt(float tiltAngle, engine::GameObject* helicopterObj) {
    const VehicleParam* p = helicopterObj ? helicopterObj->getComponent<VehicleParam>() : nullptr;
    if (auto* body = p ? componentOn<engine::RigidBody2D>(p->RotorBody) : nullptr) tiltTowards(*body, tiltAngle);
}

void VehicleControl::SetSubmarineTilt(float tiltAngle, engine::GameObject* submarine) {
    const VehicleParam* p = submarine ? submarine->getComponent<VehicleParam>() : nullptr;
    if (auto* body = p ? componentOn<engine::RigidBody2D>(p->UnderWaterBody) : nullptr) tiltTowards(*body, tiltAngle);
}

void VehicleControl::describe(engine::TypeBuilder<VehicleControl>& t) {
    // The registered names are strings separate from the member pointers, so renaming a member in
    // C++ does not change the name it is registered under.
    t.field("fixedJoystick", &VehicleControl::fixedJoystick)
        .field("GameVehicles", &VehicleControl::GameVehicles)
        .field("activeVehicleIndex", &VehicleControl::activeVehicleIndex)
        .field("flipped", &VehicleControl::flipped)
        .field("moveRightLeftTime", &VehicleControl::moveRightLeftTime)
        .field("moveUpDownTime", &VehicleControl::moveUpDownTime)
        .field("engineSound", &VehicleControl::engineSound)
        .field("joint1Sound", &VehicleControl::joint1Sound)
        .field("joint2Sound", &VehicleControl::joint2Sound)
        .field("joint3Sound", &VehicleControl::joint3Sound)
        .field("actionSound", &VehicleControl::actionSound)
        .op("SetVehicleMovementRight", &VehicleControl::SetVehicleMovementRight)
        .op("SetVehicleMovementLeft", &VehicleControl::SetVehicleMovementLeft)
        .op("SetVehicleMovementStop", &VehicleControl::SetVehicleMovementStop)
        .op("SetVehicleMovementUp", &VehicleControl::SetVehicleMovementUp)
        .op("SetVehicleMovementDown", &VehicleControl::SetVehicleMovementDown)
        .op("SetVehicleMovementUpDownStop", &VehicleControl::SetVehicleMovementUpDownStop)
        .op("SetRightJointUpMovement", &VehicleControl::SetRightJointUpMovement)
        .op("SetRightJointDownMovement", &VehicleControl::SetRightJointDownMovement)
        .op("SetRightJointStopMovement", &VehicleControl::SetRightJointStopMovement)
        .op("SetLeftJointUpMovement", &VehicleControl::SetLeftJointUpMovement)
        .op("SetLeftJointDownMovement", &VehicleControl::SetLeftJointDownMovement)
        .op("SetLeftJointStopMovement", &VehicleControl::SetLeftJointStopMovement)
        .op("ChangeVehicle", &VehicleControl::ChangeVehicle)
        .op("ActionButtonActuation", &VehicleControl::ActionButtonActuation)
        .op("StopAllVehicles", &VehicleControl::StopAllVehicles)
        .op("StopAllVehiclesNoLimit", &VehicleControl::StopAllVehiclesNoLimit);
}

} // namespace game
