#include "game/missions/MissionsTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/missions/LevelObjects.h"

namespace game {

void registerMissionsTypes() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<LevelObjects>();
}

} // namespace game
