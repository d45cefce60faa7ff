/*
 * Adds the vehicle component types, from the configuration record to tools and projectiles, to the
 * engine's shared component registry. Each type takes part through two lines, its header above and
 * its add call below, and a new component needs both.
 */
#include "game/vehicles/VehicleTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/vehicles/GUIControl.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/VehicleHealth.h"
#include "game/vehicles/VehicleScript.h"
#include "game/vehicles/actionIcon.h"
#include "game/vehicles/helicopterScript.h"
#include "game/vehicles/locoslowaccel.h"
#include "game/vehicles/rope.h"
#include "game/vehicles/submarineHead.h"
#include "game/vehicles/wheel_Shadow.h"
#include "game/vehicles/PlayOnceOnLocomotive.h"
#include "game/vehicles/emergencyVehicles.h"
#include "game/vehicles/explosionMaster.h"
#include "game/vehicles/explosionSpeed.h"
#include "game/vehicles/submarine_Sound.h"
#include "game/vehicles/projectiles/PhysicsCollisionIgnoreMissile.h"
#include "game/vehicles/projectiles/cannon.h"
#include "game/vehicles/projectiles/cannonObj.h"
#include "game/vehicles/projectiles/missile.h"
#include "game/vehicles/projectiles/missileObj.h"
#include "game/vehicles/projectiles/torpedo.h"
#include "game/vehicles/projectiles/torpedoObj.h"
#include "game/vehicles/tools/DrillBit.h"
#include "game/vehicles/tools/JackHammer.h"
#include "game/vehicles/tools/RotatingDrum.h"
#include "game/vehicles/tools/cement_mixer_script.h"
#include "game/vehicles/tools/collCheckerRock.h"
#include "game/vehicles/tools/hook_script.h"
#include "game/vehicles/tools/sawBladespark.h"
#include "game/vehicles/tools/watercannon_script.h"

namespace game {

// Scene files can name these components, so this has to run before such a scene is loaded. It
// keeps no flag of its own: each further call hands the whole list to the registry again.
void registerVehicleTypes() {
    // Bound by reference so that the additions reach the shared instance and not a local copy.
    auto& r = engine::ComponentRegistry::instance();
    // The type is passed as a template argument, with no object created here; that is why the full
    // headers are included, not forward declarations.
    r.add<VehicleParam>();
    r.add<VehicleControl>();
    r.add<VehicleScript>();
    r.add<GUIControl>();
    r.add<actionIcon>();
    r.add<locoslowaccel>();
    r.add<helicopterScript>();
    r.add<submarineHead>();
    r.add<wheel_Shadow>();
    r.add<rope>();
    r.add<emergencyVehicles>();
    r.add<PlayOnceOnLocomotive>();
    r.add<submarine_Sound>();
    r.add<DrillBit>();
    r.add<JackHammer>();
    r.add<cement_mixer_script>();
    r.add<RotatingDrum>();
    r.add<watercannon_script>();
    r.add<hook_script>();
    r.add<sawBladespark>();
    r.add<collCheckerRock>();
    r.add<VehicleHealth>();
    r.add<explosionMaster>();
    r.add<explosionSpeed>();
    // Each projectile kind is a pair of separate types, such as missile and missileObj, and each
    // one needs its own registration.
    r.add<missile>();
    r.add<missileObj>();
    r.add<cannon>();
    r.add<cannonObj>();
    r.add<torpedo>();
    r.add<torpedoObj>();
    r.add<PhysicsCollisionIgnoreMissile>();
}

} // namespace game
