/*
 * Exposes the inherited hit record and failure operation; the contact handling itself is in
 * ContactHazard.
 */
#include "game/hazards/Attack.h"

#include "engine/core/Reflect.h"

namespace game {

void Attack::describe(engine::TypeBuilder<Attack>& t) {
    t.field<bool>("killed", &KillingHazard::killed).op("gameOverSequence", &ContactHazard::gameOverSequence);
}

} // namespace game
