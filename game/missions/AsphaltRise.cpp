/*
 * Raises a road piece's floor by one frame's step for each particle report from an "asphalt"
 * emitter while asphaltRiseAction is set; the first pass makes the floor movable beforehand.
 */
#include "game/missions/AsphaltRise.h"

#include "engine/core/Reflect.h"
#include "game/missions/FillFloor.h"

namespace game {

void AsphaltRise::describe(engine::TypeBuilder<AsphaltRise>& t) {
    t.field("Asphalt_Floor", &AsphaltRise::Asphalt_Floor)
        .field("riseSpeed", &AsphaltRise::riseSpeed)
        .field("asphaltRiseAction", &AsphaltRise::asphaltRiseAction);
}

void AsphaltRise::onFirstPass() { makeFloorMovable(Asphalt_Floor); }

void AsphaltRise::onParticleCollision(engine::GameObject& emitter) {
    if (emitter.tag() == "asphalt" && asphaltRiseAction) riseAsphaltFloor();
}

// A direct call raises the floor even when asphaltRiseAction is cleared.
void AsphaltRise::riseAsphaltFloor() { raiseFloor(Asphalt_Floor, riseSpeed); }

} // namespace game
