/*
 * Finds the two components through function-local caches on the object named "MissionController";
 * each call passes the current world, so callers should ask again rather than keep the pointer.
 */
#include "game/missions/MissionLookup.h"

#include "engine/Engine.h"
#include "engine/core/CachedFind.h"
#include "game/missions/MissionTracker.h"
#include "game/missions/Mission_Control.h"

namespace game {

Mission_Control* missionRecord() {
    static engine::CachedComponent<Mission_Control> record("MissionController");
    return record.get(engine::world());
}

MissionTracker* missionTracker() {
    static engine::CachedComponent<MissionTracker> tracker("MissionController");
    return tracker.get(engine::world());
}

} // namespace game
