/*
 * Adds the prop components to the engine's shared ComponentRegistry, one call per type. Nothing is
 * registered by including or linking this code alone; registerPropsTypes has to be called, and
 * before anything asks the registry for these types. A new prop needs both its header above and an
 * add line in the function.
 */
#include "game/props/PropsTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/props/burning_Tree.h"
#include "game/props/claw.h"
#include "game/props/cloud.h"
#include "game/props/conveyorbelt.h"
#include "game/props/ConveyorBelt_Motion.h"
#include "game/props/drillChecker.h"
#include "game/props/Fire.h"
#include "game/props/fireCollider.h"
#include "game/props/fireEmisssionRate.h"
#include "game/props/groundHole.h"
#include "game/props/LogCuttingCollision2D.h"
#include "game/props/move_mist.h"
#include "game/props/movingPlatform.h"
#include "game/props/PhysicsCollisionIgnore.h"
#include "game/props/RockCrusherDetector.h"
#include "game/props/ScaleAndActivate.h"
#include "game/props/shipSink.h"
#include "game/props/signal.h"
#include "game/props/Stonecrack.h"
#include "game/props/stoneCrusher_Rock.h"
#include "game/props/StoneCrusherRockType.h"
#include "game/props/TreeCutter.h"
#include "game/props/TunnelCrack.h"
#include "game/props/Volcanorock.h"
#include "game/props/windMill.h"

namespace game {

void registerPropsTypes() {
    // Taken by reference, so the additions go into the shared registry and not into a local copy.
    auto& r = engine::ComponentRegistry::instance();
    // The type argument is all that add receives, so the class must be declared by one of the
    // included headers.
    r.add<conveyorbelt>();
    r.add<ConveyorBelt_Motion>();
    r.add<movingPlatform>();
    r.add<cloud>();
    r.add<claw>();
    r.add<windMill>();
    r.add<signal>();
    r.add<move_mist>();
    r.add<PhysicsCollisionIgnore>();
    r.add<groundHole>();
    r.add<TunnelCrack>();
    r.add<drillChecker>();
    r.add<StoneCrusherRockType>();
    r.add<stoneCrusher_Rock>();
    r.add<RockCrusherDetector>();
    r.add<ScaleAndActivate>();
    r.add<shipSink>();
    r.add<Fire>();
    r.add<fireEmisssionRate>();
    r.add<fireCollider>();
    r.add<burning_Tree>();
    r.add<Volcanorock>();
    r.add<Stonecrack>();
    r.add<TreeCutter>();
    r.add<LogCuttingCollision2D>();
}

} // namespace game
