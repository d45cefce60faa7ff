/*
 * Drives a walking enemy frame by frame while `health` is above 0: it finds the active vehicle,
 * measures the offset to it, chooses between attacking, standing and patrolling, then turns and
 * mirrors itself. `direction` (-1, 0 or 1) is the state these steps share, so their order in
 * onFrame matters. Shots lower `health` in the trigger callback, and the next frame that finds it
 * used up starts the death routine. The animator's current state decides whether the near attack
 * may be on and whether a new hit counts.
 */
#include "game/hazards/Enemy.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/Enemy_Sight.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleParam.h"

#include <cmath>
#include <string>

namespace game {

namespace {
constexpr float kFlashStep = 0.05f;
constexpr float kDieDelay = 0.2f;
} // namespace

void Enemy::describe(engine::TypeBuilder<Enemy>& t) {
    t.field("attackdistance", &Enemy::attackdistance)
        .field("velocity", &Enemy::velocity)
        .field("direction", &Enemy::direction)
        .field("xdir", &Enemy::xdir)
        .field("ydir", &Enemy::ydir)
        .field("health", &Enemy::health)
        .field("died", &Enemy::died)
        .field("near_attack", &Enemy::near_attack)
        .field("mainCollider", &Enemy::mainCollider)
        .field("rightMarker", &Enemy::rightMarker)
        .field("leftMarker", &Enemy::leftMarker)
        .field("target", &Enemy::target)
        .field("delayAfterAttack", &Enemy::delayAfterAttack)
        .field("delayAfterAttackFlag", &Enemy::delayAfterAttackFlag)
        .field("myrigidbody", &Enemy::myrigidbody)
        .field("myanimator", &Enemy::myanimator)
        .op("delayAFterAttackOn", &Enemy::delayAFterAttackOn)
        .op("attackon", &Enemy::attackon)
        .op("attackoff", &Enemy::attackoff);
}

void Enemy::onSecondPass() {
    myrigidbody = gameObject().getComponent<engine::RigidBody2D>();
    myanimator = gameObject().getComponent<engine::Animator>();
    // Gathers the gaps into one message, such as "lacks an Animator, near_attack", and carries on;
    // later code tests these references before using them.
    std::string missing;
    const auto need = [&](bool present, const char* what) {
        if (!present) missing += std::string(missing.empty() ? "" : ", ") + what;
    };
    need(bool(myrigidbody), "a RigidBody2D");
    need(bool(myanimator), "an Animator");
    need(bool(near_attack), "near_attack");
    need(bool(mainCollider), "mainCollider");
    need(rightMarker && leftMarker, "rightMarker and leftMarker");
    const engine::GameObject* sight = gameObject().find("Sight");
    need(sight && sight->getComponent<Enemy_Sight>(), "a child \"Sight\" with Enemy_Sight");
    if (!missing.empty())
        engine::Log::error("Enemy on '" + gameObject().path() + "' lacks " + missing + "; the enemy does without.");
}

void Enemy::onFrame() {
    if (health > 0) {
        choosevehicle();
        if (target) {
            const engine::Vec3 to = target->transform().position();
            const engine::Vec3 at = transform().position();
            // Signed offsets from the enemy to the vehicle: a positive `xdir` means it is to the
            // right. Without a target the last values stay.
            xdir = to.x - at.x;
            ydir = to.y - at.y;
        }
        handlemovement();
        lookatVehicle();
        facingdirection();
    } else if (!died && !dieSequenceStarted) {
        // Latched as it starts: the sequence waits 0.2 real seconds before `died` is set, and the
        // frames of that wait must not start it again.
        dieSequenceStarted = true;
        startRoutine(EnemyDieSequence());
    }
}

// Runs each frame, so the target follows a change of vehicle; with no active vehicle it is left as
// it was.
void Enemy::choosevehicle() {
    if (VehicleParam* param = activeVehicleParam()) aimAt(target, param->bodyObject());
}

// A missing sight counts as not seeing, which leaves the enemy on patrol.
bool Enemy::inSight() const {
    const Enemy_Sight* eyes = eyes_.get(sight_.get(gameObject()));
    return eyes && eyes->insight;
}

bool Enemy::inAttackState() const { return myanimator && myanimator->isInState("attack"); }

void Enemy::setNearAttack(bool on) {
    if (near_attack) near_attack->setEnabled(on);
}

// Takes the first case that holds: seen and in reach, attack; seen but past a marker, stand;
// unseen with no delay running, patrol. A vehicle seen between the markers but out of reach fits
// none, so `direction` is kept and lookatVehicle turns it.
void Enemy::handlemovement() {
    // Closes the near attack once the animator has left "attack", even if attackoff() was not
    // called.
    if (!inAttackState()) setNearAttack(false);
    const bool seen = inSight();
    const float x = transform().position().x;
    const bool beyondRight = rightMarker && x > rightMarker->transform().position().x;
    const bool beyondLeft = leftMarker && x < leftMarker->transform().position().x;
    // Reach is a square, not a circle: with `attackdistance` 3 an offset of 2.5 on both axes
    // counts, though the straight distance is about 3.5.
    if (std::abs(xdir) <= attackdistance && std::abs(ydir) <= attackdistance && seen) {
        if (myanimator) {
            myanimator->setBool("attack", true);
            myanimator->setBool("run", false);
        }
        direction = 0;
    } else if ((beyondRight || beyondLeft) && seen) {
        direction = 0;
        if (myanimator) myanimator->setBool("run", false);
    } else if (!seen && !delayAfterAttackFlag) {
        if (myanimator) {
            myanimator->setBool("attack", false);
            myanimator->setBool("run", true);
        }
        // With markers at -5 and 5, an enemy at 5.2 turns left and keeps going until x falls below
        // -5. One that stands between them sets off to the right.
        if (beyondRight) direction = -1;
        else if (beyondLeft || direction == 0) direction = 1;
    }
    // The vertical speed is passed through, so falling is not disturbed.
    if (myrigidbody) myrigidbody->setVelocity({direction * velocity, myrigidbody->velocity().y});
}

// Turns a moving enemy towards the vehicle; a standing one (`direction` 0) is left alone. The
// velocity was set just before, so the turn moves the body from the next frame.
void Enemy::lookatVehicle() {
    if (!inSight()) return;
    if (xdir > 0 && direction == -1) direction = 1;
    else if (xdir < 0 && direction == 1) direction = -1;
}

void Enemy::facingdirection() {
    engine::Vec3 scale = transform().localScale();
    // Positive x scale faces right. Only the sign changes, so the size is kept, and a standing
    // enemy keeps its last facing.
    if ((direction == 1 && scale.x < 0) || (direction == -1 && scale.x > 0)) {
        scale.x = -scale.x;
        transform().setLocalScale(scale);
    }
}

// Ignored outside the "attack" state, so a late call cannot switch the near attack on.
void Enemy::attackon() {
    if (inAttackState()) setNearAttack(true);
}

void Enemy::attackoff() { setNearAttack(false); }

bool Enemy::touchesOwnArea(const engine::Collider2D& other) const {
    const engine::Bounds2D theirs = other.bounds();
    for (const engine::Collider2D* own : gameObject().getComponents<engine::Collider2D>()) {
        // A pair in which neither collider is a trigger is no area contact, so it is skipped.
        if (!own->enabled() || !(own->isTrigger() || other.isTrigger())) continue;
        const engine::Bounds2D mine = own->bounds();
        // Boxes touch when the centres are no further apart than the half sizes added up, on both
        // axes: half widths 1 and 0.25 with centres 1.2 apart pass, as 1.2 <= 1.25.
        if (std::abs(mine.center.x - theirs.center.x) <= mine.extents.x + theirs.extents.x &&
            std::abs(mine.center.y - theirs.center.y) <= mine.extents.y + theirs.extents.y)
            return true;
    }
    return false;
}

void Enemy::onTriggerEnter(engine::Collider2D& other) {
    const engine::GameObject& o = other.gameObject();
    const bool projectile = o.getComponent("missileObj") || o.getComponent("cannonObj");
    // While "hurt" plays, further shots cost no health.
    if (!projectile || health <= 0 || (myanimator && myanimator->isInState("hurt"))) return;
    // The enemy hears the areas of its children too (they move with its body); a shot crossing the
    // far end of its sight, or fired from inside it, has not reached the enemy.
    if (!touchesOwnArea(other)) return;
    startRoutine(flash());
    if (myanimator) myanimator->setTrigger("hurt");
    --health;
}

// Four waits of 0.05 s, 0.2 s in all, ending at full alpha. The renderer is looked up again after
// each wait, and its colour is overwritten with white.
engine::Routine Enemy::flash() {
    for (const float alpha : {0.2f, 1.f, 0.2f, 1.f}) {
        co_await engine::seconds(kFlashStep);
        if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
    }
}

engine::Routine Enemy::EnemyDieSequence() {
    // Waits in real time, so a paused or slowed game clock does not delay the death.
    co_await engine::realSeconds(kDieDelay);
    if (mainCollider) engine::world().destroy(mainCollider.get());
    died = true;
    // The per-frame steps stop once `health` is used up, so the near attack and the walking speed
    // have to be ended here.
    if (near_attack) {
        near_attack->setEnabled(false);
        near_attack->gameObject().setActive(false);
    }
    if (myrigidbody) myrigidbody->setVelocity({0, myrigidbody->velocity().y});
    if (myanimator) {
        myanimator->setBool("run", false);
        myanimator->setBool("attack", false);
        myanimator->setBool("die", true);
    }
}

void Enemy::delayAFterAttackOn() { startRoutine(delayAfterAttackTimer()); }

// The flag holds back only the patrol case of handlemovement: after losing sight of the vehicle
// the enemy keeps its present `direction` until the delay ends. An attack on a seen vehicle is not
// held back.
engine::Routine Enemy::delayAfterAttackTimer() {
    delayAfterAttackFlag = true;
    co_await engine::realSeconds(delayAfterAttack);
    delayAfterAttackFlag = false;
}

} // namespace game
