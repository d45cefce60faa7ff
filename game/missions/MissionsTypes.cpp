/*
 * Adds the mission component types to the engine's shared registry in one pass. Each type is
 * passed as a template argument, with its own header included above.
 */
#include "game/missions/MissionsTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/missions/AsphaltRise.h"
#include "game/missions/BridgeDetector.h"
#include "game/missions/LevelObjects.h"
#include "game/missions/MissionTracker.h"
#include "game/missions/Mission_Control.h"
#include "game/missions/ParentBridgeChecker.h"
#include "game/missions/SecondHand.h"
#include "game/missions/TypeWriter.h"
#include "game/missions/VehicleFillDetector.h"
#include "game/missions/asphaltAllignment.h"
#include "game/missions/asphaltMaxLimit.h"
#include "game/missions/concreteAllignment.h"
#include "game/missions/concreteMaxLimit.h"
#include "game/missions/concreteRise.h"
#include "game/missions/timer.h"

namespace game {

// A new mission component needs both an include and an add line here. There is no guard against a
// second call.
void registerMissionsTypes() {
    // Held by reference, so the additions go to the shared instance.
    auto& r = engine::ComponentRegistry::instance();
    r.add<Mission_Control>();
    r.add<MissionTracker>();
    r.add<TypeWriter>();
    r.add<LevelObjects>();
    r.add<VehicleFillDetector>();
    r.add<BridgeDetector>();
    r.add<ParentBridgeChecker>();
    r.add<concreteAllignment>();
    r.add<concreteMaxLimit>();
    r.add<concreteRise>();
    r.add<asphaltAllignment>();
    r.add<asphaltMaxLimit>();
    r.add<AsphaltRise>();
    r.add<timer>();
    r.add<SecondHand>();
}

} // namespace game
