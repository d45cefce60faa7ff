/*
 * Runs a set of slider joints through an endless cycle of trigger events and timed waits.
 * onFirstPass stops the motors and starts the delayed first move; from then on the two limit
 * triggers drive the cycle. The direction lives in the sign of speed, which onTriggerEnter and
 * pauseAtTop set before the motors are told.
 */
#include "game/props/claw.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/SliderJoint2D.h"

#include <cmath>

namespace game {

void claw::describe(engine::TypeBuilder<claw>& t) {
    t.field("speed", &claw::speed)
        .field("LinkBits", &claw::LinkBits)
        .field("startDelay", &claw::startDelay)
        .field("UpDelay", &claw::UpDelay)
        .op("MoveUp", &claw::MoveUp)
        .op("MoveDown", &claw::MoveDown)
        .op("EnableMotorAfterDelay", &claw::EnableMotorAfterDelay)
        .op("PauseatTop", &claw::PauseatTop);
}

// Links without a joint are skipped; sliderJoint is left at the last joint visited.
template <class F> void claw::forEachJoint(F&& f) {
    for (auto& link : LinkBits) {
        auto* joint = link ? link->getComponent<engine::SliderJoint2D>() : nullptr;
        if (!joint) continue;
        sliderJoint = engine::Ref<engine::SliderJoint2D>(joint);
        f(*joint);
    }
}

void claw::onFirstPass() {
    for (auto& link : LinkBits)
        if (!link || !link->getComponent<engine::SliderJoint2D>())
            engine::Log::error("claw on '" + gameObject().path() + "': a link of LinkBits is missing or has no SliderJoint2D; it is skipped.");
    mainSpeed = speed;
    forEachJoint([](engine::SliderJoint2D& j) { j.setUseMotor(false); });
    EnableMotorAfterDelay();
}

void claw::setMotorSpeed(float s) {
    forEachJoint([s](engine::SliderJoint2D& j) { j.setMotorSpeed(s); });
}

// Both moves push the same signed speed, so the caller has to set its sign first: with mainSpeed
// 2, down runs at 2 and up at -2.
void claw::MoveDown() { setMotorSpeed(speed); }
void claw::MoveUp() { setMotorSpeed(speed); }

void claw::EnableMotorAfterDelay() { startRoutine(enableMotorAfterDelay()); }
void claw::PauseatTop() { startRoutine(pauseAtTop()); }

engine::Routine claw::enableMotorAfterDelay() {
    co_await engine::seconds(startDelay);
    forEachJoint([](engine::SliderJoint2D& j) { j.setUseMotor(true); });
    MoveDown();
}

engine::Routine claw::pauseAtTop() {
    setMotorSpeed(0);
    co_await engine::seconds(UpDelay);
    // The climb left speed negative, so the descent takes its magnitude from mainSpeed again.
    speed = std::fabs(mainSpeed);
    MoveDown();
}

void claw::onTriggerEnter(engine::Collider2D& other) {
    const std::string& name = other.gameObject().name();
    if (name == "DownLimit") {
        // fabs forces the sign instead of flipping it, so meeting DownLimit twice still means up.
        speed = -std::fabs(speed);
        MoveUp();
    } else if (name == "UpLimit") {
        PauseatTop();
    }
}

} // namespace game
