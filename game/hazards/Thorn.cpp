/*
 * Registers Thorn's inherited killed flag and game-over operation with the engine's reflection.
 */
#include "game/hazards/Thorn.h"

#include "engine/core/Reflect.h"

namespace game {

void Thorn::describe(engine::TypeBuilder<Thorn>& t) {
    t.field<bool>("killed", &KillingHazard::killed).op("gameOverSequence", &ContactHazard::gameOverSequence);
}

} // namespace game
