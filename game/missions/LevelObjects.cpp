#include "game/missions/LevelObjects.h"

#include "engine/core/Reflect.h"

namespace game {

void LevelObjects::describe(engine::TypeBuilder<LevelObjects>& t) {
    t.field("levelObject", &LevelObjects::levelObject)
        .field("levelObjectType", &LevelObjects::levelObjectType)
        .field("jointConnected", &LevelObjects::jointConnected)
        .field("arranged", &LevelObjects::arranged)
        .field("moved", &LevelObjects::moved);
}

} // namespace game
