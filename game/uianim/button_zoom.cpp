/*
 * Scales the object from a resting size captured in the second start pass; a press or release that
 * came before that pass would work from the default (1, 1, 1) instead.
 */
#include "game/uianim/button_zoom.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace game {

void button_zoom::describe(engine::TypeBuilder<button_zoom>& t) {
    t.op("MouseDown", &button_zoom::MouseDown).op("MouseUp", &button_zoom::MouseUp);
}

void button_zoom::onSecondPass() { scale_ = transform().localScale(); }

void button_zoom::MouseDown() {
    engine::Log::info("as");
    transform().setLocalScale({scale_.x * 1.07f, scale_.y * 1.07f, scale_.z});
}

void button_zoom::MouseUp() { transform().setLocalScale(scale_); }

} // namespace game
