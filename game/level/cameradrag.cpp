/*
 * Pulls the object back inside its bounds first, then moves it while the button is held, so a drag
 * past a bound is corrected on the next frame.
 */
#include "game/level/cameradrag.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace game {

void cameradrag::describe(engine::TypeBuilder<cameradrag>& t) {
    t.field("dragSpeed", &cameradrag::dragSpeed).field("minX", &cameradrag::minX).field("maxX", &cameradrag::maxX);
}

void cameradrag::onFrame() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    p.x = p.x < minX ? minX : (p.x > maxX ? maxX : p.x);
    t.setPosition(p);

    const engine::Input& in = engine::input();
    if (in.mouseButtonDown(0) && p.x > 0) dragOrigin = {in.mousePosition(), 0};
    if (!in.mouseButtonHeld(0)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // In a view 1000 pixels wide starting at the screen's left edge, a mouse 100 pixels right of
    // the origin gives 0.1, so 0.2 units this frame at dragSpeed 2.
    const engine::Vec3 d = camera->screenToViewportPoint(engine::Vec3{in.mousePosition(), 0} - dragOrigin);
    t.translate({d.x * dragSpeed, 0, 0});
}

} // namespace game
