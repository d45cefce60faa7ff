/*
 * Exposes only the inherited failure operation; the hits are handled in ContactHazard.
 */
#include "game/hazards/AttackSaber.h"

#include "engine/core/Reflect.h"

namespace game {

void AttackSaber::describe(engine::TypeBuilder<AttackSaber>& t) {
    t.op("gameOverSequence", &ContactHazard::gameOverSequence);
}

} // namespace game
