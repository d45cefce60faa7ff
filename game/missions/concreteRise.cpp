/*
 * Turns cement particle reports into floor movement, after the first pass has prepared the floor
 * through makeFloorMovable.
 */
#include "game/missions/concreteRise.h"

#include "engine/core/Reflect.h"
#include "game/missions/FillFloor.h"

namespace game {

void concreteRise::describe(engine::TypeBuilder<concreteRise>& t) {
    t.field("Concrete_Floor", &concreteRise::Concrete_Floor)
        .field("riseSpeed", &concreteRise::riseSpeed)
        .field("concreteRiseAction", &concreteRise::concreteRiseAction);
}

void concreteRise::onFirstPass() { makeFloorMovable(Concrete_Floor); }

void concreteRise::onParticleCollision(engine::GameObject& emitter) {
    // The flag is tested at each report because concreteMaxLimit clears it from outside, between
    // one report and the next.
    if (emitter.tag() == "cement" && concreteRiseAction) riseConcreteFloor();
}

void concreteRise::riseConcreteFloor() { raiseFloor(Concrete_Floor, riseSpeed); }

} // namespace game
