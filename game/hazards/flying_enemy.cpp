/*
 * Gives the animation a hook that enables the attack collider; nothing in this class switches it
 * off, so repeated calls change nothing more.
 */
#include "game/hazards/flying_enemy.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

namespace game {

void flying_enemy::describe(engine::TypeBuilder<flying_enemy>& t) {
    t.field("col", &flying_enemy::col).op("activatecollider", &flying_enemy::activatecollider);
}

void flying_enemy::activatecollider() {
    if (col) col->setEnabled(true);
    else engine::Log::error("flying_enemy on '" + gameObject().path() + "': col is not set; the attack hits nothing.");
}

} // namespace game
