/*
 * Registers the inherited killed flag and game-over operation for lava objects.
 */
#include "game/hazards/lava.h"

#include "engine/core/Reflect.h"

namespace game {

void lava::describe(engine::TypeBuilder<lava>& t) {
    t.field<bool>("killed", &KillingHazard::killed).op("gameOverSequence", &ContactHazard::gameOverSequence);
}

} // namespace game
