/*
 * Exposes the inherited liquid fields and operations under this type.
 */
#include "game/hazards/OilContainerRise.h"

#include "engine/core/Reflect.h"

namespace game {

void OilContainerRise::describe(engine::TypeBuilder<OilContainerRise>& t) { describeLiquid(t); }

} // namespace game
