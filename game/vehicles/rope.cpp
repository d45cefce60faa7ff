/*
 * Stretches a line renderer between two objects, reading both positions anew each frame so the
 * line follows them.
 */
#include "game/vehicles/rope.h"

#include "engine/core/Reflect.h"

namespace game {

void rope::onSecondPass() { linerenderer = gameObject().getComponent<engine::LineRenderer>(); }

void rope::onFrame() { createrope(); }

void rope::createrope() {
    // With the renderer or either end missing, the line keeps its last points.
    if (!linerenderer || !initialpoint || !finalpoint) return;
    // Both points must exist before indexes 0 and 1 are written.
    linerenderer->points.resize(2);
    linerenderer->setPosition(0, initialpoint->transform().position());
    linerenderer->setPosition(1, finalpoint->transform().position());
    linerenderer->sortingOrder = defaultorder ? kDefaultOrder : order;
}

void rope::describe(engine::TypeBuilder<rope>& t) {
    t.field("initialpoint", &rope::initialpoint)
        .field("finalpoint", &rope::finalpoint)
        .field("defaultorder", &rope::defaultorder)
        .field("order", &rope::order);
}

} // namespace game
