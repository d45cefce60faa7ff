/*
 * Copies the followed wheel's local rotation every frame; with no wheel set, the shadow keeps its
 * own rotation.
 */
#include "game/vehicles/wheel_Shadow.h"

#include "engine/core/Reflect.h"

namespace game {

void wheel_Shadow::onFrame() {
    if (wheelToFollow) transform().setLocalRotation(wheelToFollow->transform().localRotation());
}

void wheel_Shadow::describe(engine::TypeBuilder<wheel_Shadow>& t) { t.field("wheelToFollow", &wheel_Shadow::wheelToFollow); }

} // namespace game
