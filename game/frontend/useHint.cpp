/*
 * Decides once, in the first pass, so a later change of `hintRequired` has no effect.
 */
#include "game/frontend/useHint.h"

#include "engine/core/Reflect.h"

namespace game {

void useHint::describe(engine::TypeBuilder<useHint>& t) { t.field("hintRequired", &useHint::hintRequired); }

void useHint::onFirstPass() {
    if (!hintRequired) gameObject().setActive(false);
}

} // namespace game
