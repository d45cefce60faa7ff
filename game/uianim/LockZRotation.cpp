/*
 * Registers no fields, because the component has nothing to set.
 */
#include "game/uianim/LockZRotation.h"

#include "engine/core/Reflect.h"

namespace game {

void LockZRotation::describe(engine::TypeBuilder<LockZRotation>&) {}

} // namespace game
