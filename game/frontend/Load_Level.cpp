/*
 * Loads the scene named by `level` straight away when the bound LoadLevel op is called.
 */
#include "game/frontend/Load_Level.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"

namespace game {

void Load_Level::describe(engine::TypeBuilder<Load_Level>& t) {
    t.field("level", &Load_Level::level).op("LoadLevel", &Load_Level::LoadLevel);
}

void Load_Level::LoadLevel() { engine::scenes().load(level); }

} // namespace game
