/*
 * Moves a rigid body by a signed amount on each physics step and reverses the sign after a pause
 * when a detector is met. onTriggerEnter asks WaitAndReverse for the turn; its routine holds
 * isWaiting up for waitTime, and onPhysicsStep moves nothing during that time. changestep carries
 * the direction, so a turn only has to negate it.
 */
#include "game/props/movingPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

void movingPlatform::describe(engine::TypeBuilder<movingPlatform>& t) {
    t.field("platform_type", &movingPlatform::platform_type)
        .field("speed", &movingPlatform::speed)
        .field("waitTime", &movingPlatform::waitTime)
        .op("WaitAndReverse", &movingPlatform::WaitAndReverse);
}

void movingPlatform::onSecondPass() {
    rb = engine::Ref<engine::RigidBody2D>(gameObject().getComponent<engine::RigidBody2D>());
    if (!rb) engine::Log::error("movingPlatform on '" + gameObject().path() + "': no RigidBody2D on the platform; it stands still.");
    changestep = platformStep(speed);
}

void movingPlatform::onPhysicsStep() {
    if (isWaiting || !rb) return;
    engine::Vec2 delta{};
    if (platform_type == platformTypes::horizontal) delta = {changestep, 0};
    else if (platform_type == platformTypes::vertical) delta = {0, changestep};
    rb->movePosition(rb->position() + delta);
}

void movingPlatform::onTriggerEnter(engine::Collider2D& other) {
    // Detectors under another parent are ignored.
    if (isTravelDetector(other.gameObject().name()) && other.gameObject().parent() == gameObject().parent())
        WaitAndReverse();
}

void movingPlatform::WaitAndReverse() {
    // A second detector met during the pause must not start another routine: two sign flips would
    // cancel out.
    if (!isWaiting) startRoutine(waitAndReverse());
}

engine::Routine movingPlatform::waitAndReverse() {
    isWaiting = true;
    co_await engine::seconds(waitTime);
    isWaiting = false;
    changestep = -changestep;
}

} // namespace game
