/*
 * Sets all three axes to one value, so the first pointer event replaces whatever scale the button
 * had.
 */
#include "game/uianim/button_effect.h"

#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace game {

void button_effect::describe(engine::TypeBuilder<button_effect>& t) {
    t.field("minscale", &button_effect::minscale).field("maxcale", &button_effect::maxcale);
}

void button_effect::setScale(float s) { transform().setLocalScale({s, s, s}); }

} // namespace game
