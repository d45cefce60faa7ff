/*
 * Leaves registration to describeLiquid; water adds no entries of its own.
 */
#include "game/hazards/waterRise.h"

#include "engine/core/Reflect.h"

namespace game {

void waterRise::describe(engine::TypeBuilder<waterRise>& t) { describeLiquid(t); }

} // namespace game
