/*
 * Fills this type's field table entirely through the inherited describeSiren.
 */
#include "game/uianim/LevelButtonGrow.h"

#include "engine/core/Reflect.h"

namespace game {

void LevelButtonGrow::describe(engine::TypeBuilder<LevelButtonGrow>& t) { describeSiren(t); }

} // namespace game
