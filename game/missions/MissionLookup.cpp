#include "game/missions/MissionLookup.h"

#include "engine/Engine.h"
#include "game/missions/MissionTracker.h"
#include "game/missions/Mission_Control.h"

namespace game {

namespace {
engine::GameObject* controller() { return engine::world().find("MissionController"); }
} // namespace

Mission_Control* missionRecord() {
    engine::GameObject* o = controller();
    return o ? o->getComponent<Mission_Control>() : nullptr;
}

MissionTracker* missionTracker() {
    engine::GameObject* o = controller();
    return o ? o->getComponent<MissionTracker>() : nullptr;
}

} // namespace game
