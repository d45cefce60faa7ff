/*
 * Adds the enemy component types to the shared registry; this has to happen before a scene that
 * names one of them is read.
 */
#include "game/hazards/EnemiesTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Enemy_Sight.h"
#include "game/hazards/enemy_healthbar.h"
#include "game/hazards/flying_enemy.h"

namespace game {

void registerEnemiesTypes() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<Enemy>();
    r.add<Enemy_Sight>();
    r.add<enemy_healthbar>();
    r.add<flying_enemy>();
}

} // namespace game
