/*
 * Runs a launch cycle: falling into the parent area starts StaticPauseAndForce, which freezes the
 * body, waits and pushes it up again. No timer repeats this; each launch waits for the next
 * trigger entry.
 */
#include "game/hazards/fireBall.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/hazards/Attack.h"

namespace game {

namespace {

constexpr const char* kLauncher = "fireBall";

} // namespace

void fireBall::describe(engine::TypeBuilder<fireBall>& t) {
    t.field("force", &fireBall::force).field("forceDelay", &fireBall::forceDelay);
}

void fireBall::onSecondPass() {
    rb = engine::Ref<engine::RigidBody2D>(gameObject().getComponent<engine::RigidBody2D>());
    if (!rb) engine::Log::error("fireBall on '" + gameObject().path() + "': no RigidBody2D; it does not fly.");
}

void fireBall::onFrame() {
    if (rb) {
        const float vy = rb->velocity().y;
        engine::Vec3 scale = transform().localScale();
        // Flips only when the scale's sign disagrees with the flight; at zero vertical speed the
        // last facing stays.
        if ((vy > 0 && scale.y < 0) || (vy < 0 && scale.y > 0)) {
            scale.y = -scale.y;
            transform().setLocalScale(scale);
        }
    }
    const Attack* hazard = gameObject().getComponent<Attack>();
    if (hazard && hazard->killed && gameObject().parent()) engine::world().destroy(gameObject().parent());
}

void fireBall::onTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& area = other.gameObject();
    // The parent check keeps a fireball from resting in a neighbouring launcher of the same name.
    if (area.name() != kLauncher || gameObject().parent() != &area) return;
    // Only a fireball falling back in rests: the launch itself leaves it inside the area, and a
    // second rest there would halve its rhythm.
    if (!rb || rb->velocity().y >= 0) return;
    startRoutine(StaticPauseAndForce());
}

engine::Routine fireBall::StaticPauseAndForce() {
    // Speed and spin are cleared first, so that the push alone decides the next launch.
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
    rb->setBodyType(engine::BodyType2D::Static);
    co_await engine::seconds(forceDelay);
    // The body may have gone during the wait, so the reference is tested again before use.
    if (!rb) co_return;
    rb->setBodyType(engine::BodyType2D::Dynamic);
    rb->addForce({0, force});
}

} // namespace game
