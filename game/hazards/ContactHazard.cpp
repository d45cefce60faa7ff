/*
 * Both physics callbacks lead to strike(), and the touch kind fixed at construction lets only one
 * of them through.
 */
#include "game/hazards/ContactHazard.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/hazards/HazardContact.h"

namespace game {

void ContactHazard::gameOverSequence() { startLevelFailure(); }

void ContactHazard::onCollisionEnter(const engine::Collision2D& collision) {
    if (touch_ == Touch::contact && collision.otherObject) strike(*collision.otherObject);
}

void ContactHazard::onTriggerEnter(engine::Collider2D& other) {
    if (touch_ == Touch::trigger) strike(other.gameObject());
}

void ContactHazard::strike(engine::GameObject& touching) {
    // Tested on the touching object itself, before its root is taken.
    if (firedProjectile(touching)) return;
    engine::GameObject& root = touching.root();
    if (strikeVehicle(root)) {
        pauseEnemyOf(gameObject());
        onStruck();
    }
    // Not an else: the two checks are independent, and a root passing both would call onStruck()
    // twice.
    if (isProtectedObject(root)) {
        breakObject(root);
        gameOverSequence();
        onStruck();
    }
}

} // namespace game
