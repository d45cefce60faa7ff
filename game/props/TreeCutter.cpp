/*
 * Adds up sawing time from collision callbacks and turns it into a growing notch, then into a
 * falling top. Enter and stay both lead to sawContact, which checks the saw, advances the timer
 * and refreshes the mark. Once the time is reached it calls CutTop and sets isCut, after which
 * further contacts are ignored. onPhysicsStep clears sawedThisStep_, so the count needs it to run
 * between the contacts of one step and those of the next.
 */
#include "game/props/TreeCutter.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/level/Haptic.h"
#include "game/level/LevelLookup.h"
#include "game/props/DustPuff.h"
#include "game/props/ToolLookup.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kCuttingSpeed = 1;
constexpr float kWobbleStep = 0.1f;
// A hundred 0.02 s steps add up to a hair under 2 s in float: two seconds of sawing must cut.
constexpr float kTimeSlack = 1e-4f;
} // namespace

void TreeCutter::describe(engine::TypeBuilder<TreeCutter>& t) {
    t.field("topRb", &TreeCutter::topRb)
        .field("bottomRb", &TreeCutter::bottomRb)
        .field("torqueForce", &TreeCutter::torqueForce)
        .field("lateralForce", &TreeCutter::lateralForce)
        .field("wobbleTorque", &TreeCutter::wobbleTorque)
        .field("wobbleDuration", &TreeCutter::wobbleDuration)
        .field("destroyDelay", &TreeCutter::destroyDelay)
        .field("requiredSawTime", &TreeCutter::requiredSawTime)
        .field("cutMark", &TreeCutter::cutMark)
        .field("minCutScale", &TreeCutter::minCutScale)
        .field("maxCutScale", &TreeCutter::maxCutScale)
        .field("leftCutOffset", &TreeCutter::leftCutOffset)
        .field("rightCutOffset", &TreeCutter::rightCutOffset)
        .field("smallSmoke", &TreeCutter::smallSmoke)
        .field("isCut", &TreeCutter::isCut)
        .field("sawTouchTimer", &TreeCutter::sawTouchTimer)
        .field("cutDirection", &TreeCutter::cutDirection)
        .op("UpdateCutMark", &TreeCutter::UpdateCutMark);
}

void TreeCutter::onSecondPass() {
    checkPuffTemplate(smallSmoke, "TreeCutter", gameObject());
    if (!topRb) engine::Log::error("TreeCutter on '" + gameObject().path() + "': topRb is not set; the cut frees nothing.");
}

void TreeCutter::sawContact(const engine::Collision2D& c) {
    if (isCut || !c.otherObject || c.otherObject->name() != "Saw") return;
    // Only the saw of the vehicle the player drives cuts, read from that vehicle's own record.
    if (!isActiveVehiclePart(*c.otherObject)) return;
    engine::GameObject& root = c.otherObject->root();
    const auto* param = root.getComponent<VehicleParam>();
    if (!param || param->actionButtonType != VehicleParam::ActionButtonType::Saw) return;
    const engine::GameObject* body = root.find("Body");
    const auto* hinge = body ? body->getComponent<engine::HingeJoint2D>() : nullptr;
    if (!hinge) return;
    // Above 1 the saw cuts, and at exactly 0 the sound stops. A speed in between, or a negative
    // one, does neither, so a motor that is running down keeps its noise until it stands still.
    if (hinge->motorSpeed() > kCuttingSpeed) {
        // Without this, a blade touching with two colliders would add 0.04 s in a 0.02 s step and
        // cut in half the time.
        if (sawedThisStep_) return;
        sawedThisStep_ = true;
        const float sawX = c.otherObject->transform().position().x;
        // Fixed at the first counted contact, so the notch keeps its side when the saw comes back
        // from the other one. CutTop does not use it: it takes the side from the saw's position at
        // the cut.
        if (cutDirection == 0) cutDirection = sawX < transform().position().x ? 1 : -1;
        sawTouchTimer += engine::clock().deltaTime();
        UpdateCutMark();
        spawnDustPuff(smallSmoke, c, gameObject());
        auto* sound = gameObject().getComponent<engine::AudioSource>();
        // Started only when silent: restarting it every step would never let it be heard.
        if (sound && engine::prefs().getInt("soundStatus") == 0 && !sound->isPlaying()) sound->play();
        if (sawTouchTimer >= requiredSawTime - kTimeSlack) {
            CutTop(c.otherObject->transform().position().xy());
            isCut = true;
            if (cutMark) cutMark->setActive(false);
        }
    } else if (hinge->motorSpeed() == 0) {
        stopSound();
    }
}

// Only the sound ends here; sawTouchTimer is kept, so the next contact resumes the cut. After the
// cut sawContact returns early, which leaves this as the place where the sound is stopped.
void TreeCutter::onCollisionExit(const engine::Collision2D& c) {
    if (c.otherObject && c.otherObject->name() == "Saw") stopSound();
}

void TreeCutter::stopSound() {
    auto* sound = gameObject().getComponent<engine::AudioSource>();
    if (sound && sound->isPlaying()) sound->stop();
}

void TreeCutter::UpdateCutMark() {
    if (!cutMark || cutDirection == 0) return;
    // A required time of zero or less would make the division meaningless, so the mark then takes
    // its final width at once.
    const float t = requiredSawTime > 0 ? std::clamp(sawTouchTimer / requiredSawTime, 0.f, 1.f) : 1.f;
    const float w = minCutScale.x + (maxCutScale.x - minCutScale.x) * t;
    engine::Transform& mark = cutMark->transform();
    engine::Vec3 scale = mark.localScale();
    scale.x = w;
    mark.setLocalScale(scale);
    const float g = (w - minCutScale.x) * 0.5f;
    engine::Vec3 p = mark.localPosition();
    // Moving the centre by half the width gained keeps the outer edge still, for a centred sprite
    // one unit wide. With the defaults and 1 of 2 seconds sawn, w is 0.5 and g is 0.25: a saw from
    // the left gives 0.25 + 0.2 - 0.5 = -0.05, one from the right 0.05.
    p.x = cutDirection == -1 ? 0.5f - rightCutOffset - g : g + leftCutOffset - 0.5f;
    mark.setLocalPosition(p);
}

void TreeCutter::CutTop(engine::Vec2 sawPosition) {
    if (auto* outline = gameObject().getComponent<engine::PolygonCollider2D>()) outline->setEnabled(false);
    hapticPulse(platform::HapticKind::MediumImpact);
    // A saw on the left gives 1 and pushes the top to the right. The same sign also drives the
    // spin and the first wobble pulse.
    const float d = sawPosition.x < transform().position().x ? 1.f : -1.f;
    if (engine::RigidBody2D* top = topRb.get()) {
        // The body type and the constraints are set before the impulses, because a body that is
        // not dynamic does not respond to them and a frozen axis would swallow its share.
        top->setBodyType(engine::BodyType2D::Dynamic);
        top->setGravityScale(1);
        top->setConstraints(engine::BodyConstraints2D::None);
        top->setLinearDamping(0.5f);
        top->setAngularDamping(3);
        top->addImpulse({d * lateralForce, 0});
        top->addAngularImpulse(d * torqueForce);
        startRoutine(WobbleRoutine(d));
    }
    // Outside the check on topRb, so a tree without a top is removed after the cut as well.
    engine::world().destroy(&gameObject(), destroyDelay);
}

// Sends pulses of alternating sign, about fifteen with the default 1.5 s and a step of 0.1 s. The
// loop counts nominal steps, not measured time, and reads topRb afresh at each pulse because the
// body may have gone during the wait.
engine::Routine TreeCutter::WobbleRoutine(float direction) {
    float sign = 1;
    for (float elapsed = 0; elapsed < wobbleDuration; elapsed += kWobbleStep) {
        if (engine::RigidBody2D* top = topRb.get()) top->addAngularImpulse(sign * wobbleTorque * direction);
        sign = -sign;
        co_await engine::seconds(kWobbleStep);
    }
}

} // namespace game
