/*
 * Both scales are absolute, so repeated presses do not build up and no earlier size has to be
 * stored for the release.
 */
#include "game/uianim/language_zoom.h"

#include "engine/core/Reflect.h"

namespace game {

void language_zoom::describe(engine::TypeBuilder<language_zoom>& t) {
    t.op("ZoomON", &language_zoom::ZoomON).op("ZoomOFF", &language_zoom::ZoomOFF);
}

void language_zoom::ZoomON() { transform().setLocalScale({1.15f, 1.15f, 0}); }

void language_zoom::ZoomOFF() { transform().setLocalScale({1, 1, 0}); }

} // namespace game
