/*
 * Adds the hazard component types to the engine's shared registry, one call per type, which lets
 * scene files refer to them. A hazard type left out of this list is not registered by this
 * function.
 */
#include "game/hazards/HazardsTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/hazards/Attack.h"
#include "game/hazards/AttackSaber.h"
#include "game/hazards/bomb.h"
#include "game/hazards/cracker.h"
#include "game/hazards/enemyAttack.h"
#include "game/hazards/fireBall.h"
#include "game/hazards/flamethrower.h"
#include "game/hazards/impact.h"
#include "game/hazards/lava.h"
#include "game/hazards/MovingRotatingSaw.h"
#include "game/hazards/OilContainerRise.h"
#include "game/hazards/SaberEffect.h"
#include "game/hazards/SeaMineFloat.h"
#include "game/hazards/Thorn.h"
#include "game/hazards/waterRise.h"

namespace game {

// RisingLiquid is only a base with a protected constructor, so its two concrete liquids are added
// in its place.
void registerHazardsTypes() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<Attack>();
    r.add<Thorn>();
    r.add<lava>();
    r.add<AttackSaber>();
    r.add<enemyAttack>();
    r.add<impact>();
    r.add<waterRise>();
    r.add<OilContainerRise>();
    r.add<fireBall>();
    r.add<flamethrower>();
    r.add<SaberEffect>();
    r.add<MovingRotatingSaw>();
    r.add<bomb>();
    r.add<cracker>();
    r.add<SeaMineFloat>();
}

} // namespace game
