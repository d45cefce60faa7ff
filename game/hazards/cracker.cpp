/*
 * Sets off the cracker's own object when the entering object's name is exactly "Bunny"; a collider
 * on a differently named child does nothing.
 */
#include "game/hazards/cracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/hazards/HazardContact.h"

namespace game {

void cracker::describe(engine::TypeBuilder<cracker>&) {}

void cracker::onTriggerEnter(engine::Collider2D& other) {
    if (other.gameObject().name() == "Bunny") goOff(gameObject(), "Air Explosion");
}

} // namespace game
