/*
 * Shared reactions for hazards: they classify what was touched, then act on it. A vehicle is
 * struck through its hit counter, an enemy through a message, and a breakable object by changing
 * its sprites, body and collider in place. Missing components are skipped, so the helpers also
 * work on partly equipped objects.
 */
#include "game/hazards/HazardContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/impact.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/missions/LevelObjects.h"
#include "game/vehicles/VehicleHealth.h"
#include "game/vehicles/explosionMaster.h"
#include "game/vehicles/projectiles/Projectile.h"

namespace game {

namespace {

constexpr const char* kExplosionChild = "ObjectExplosion";

} // namespace

bool firedProjectile(const engine::GameObject& object) {
    // The walk starts at the object itself and goes up, so a part of a shell matches at the shell,
    // before the vehicle at the root is reached.
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (isProjectile(*o)) return true;
    return false;
}

bool strikeVehicle(engine::GameObject& root) {
    if (!root.getComponent<VehicleHealth>()) return false;
    // The result stays true without a counter, since it only tells the caller that the root is a
    // vehicle.
    if (explosionMaster* counter = destructionCounter(root)) counter->actualExplosionCount = 100;
    return true;
}

void pauseEnemyOf(const engine::GameObject& part) {
    // The enemy is reached by its operation, so a level without enemies needs none of their code.
    engine::GameObject* enemy = part.parent();
    if (enemy && enemy->getComponent("Enemy")) enemy->sendMessage("delayAFterAttackOn");
}

bool isProtectedObject(const engine::GameObject& root) {
    return root.getComponent<LevelObjects>() && root.getComponent<impact>();
}

void breakObject(engine::GameObject& object) {
    DisableSpriteRenderer(object);
    if (auto* body = object.getComponent<engine::RigidBody2D>()) {
        body->setBodyType(engine::BodyType2D::Static);
        body->setConstraints(engine::BodyConstraints2D::FreezeRotation);
    }
    // As a trigger the collider still reports contacts but no longer blocks other bodies.
    if (auto* collider = object.getComponent<engine::Collider2D>()) collider->setIsTrigger(true);
    if (engine::GameObject* explosion = object.find(kExplosionChild)) explosion->setActive(true);
}

void DisableSpriteRenderer(engine::GameObject& top) {
    if (auto* sprite = top.getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    for (const auto& child : top.children()) {
        // Skipping by name at each level leaves the whole explosion subtree visible, which
        // breakObject then switches on.
        if (child->name() == kExplosionChild) continue;
        // The recursive call hides the child's own sprite first, so a parent node needs no
        // separate handling here.
        if (child->childCount() > 0) DisableSpriteRenderer(*child);
        else if (auto* sprite = child->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    }
}

void startLevelFailure() {
    if (GameScript* level = levelController()) level->gameOverSequence();
}

void goOff(engine::GameObject& object, const char* explosion) {
    if (auto* animator = object.getComponent<engine::Animator>()) animator->setEnabled(false);
    if (auto* sprite = object.getComponent<engine::SpriteRenderer>()) sprite->clearSprite();
    if (auto* body = object.getComponent<engine::RigidBody2D>()) body->setBodyType(engine::BodyType2D::Static);
    // Only the named child is switched on; clearing the parent's sprite does not hide it.
    if (engine::GameObject* child = object.find(explosion)) child->setActive(true);
}

} // namespace game
