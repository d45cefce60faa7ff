/*
 * Filters trigger entries by layer or tag and passes the bomb's own object, not the one that
 * entered, to goOff with the name of the child to show.
 */
#include "game/hazards/bomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/hazards/HazardContact.h"

namespace game {

namespace {

constexpr int kSetsOffLayer = 10;

bool setsOff(const engine::GameObject& o) {
    return o.layer() == kSetsOffLayer || o.tag() == "enemy" || o.tag() == "running_enemy";
}

} // namespace

void bomb::describe(engine::TypeBuilder<bomb>&) {}

void bomb::onTriggerEnter(engine::Collider2D& other) {
    if (setsOff(other.gameObject())) goOff(gameObject(), "Bomb Explosion");
}

} // namespace game
