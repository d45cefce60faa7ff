/*
 * Turns one pointer's press and drag into a deflection of at most length 1 and moves the handle to
 * match. A press claims the stick, drags by the same finger go through follow(), and its release
 * or a disable runs reset(), which frees the stick again.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::describe(TypeBuilder<Joystick>& t) {
    t.field("handle", &Joystick::handle).field("handleRange", &Joystick::handleRange).op("reset", &Joystick::reset);
}

void Joystick::reset() {
    *axes_ = {};
    *finger_ = 0;
    if (RectTransform* h = handle.get()) h->setAnchoredPosition({});
}

void Joystick::follow(Vec2 screenPoint) {
    const RectTransform* area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    const FloatRect r = area->rect();
    const Vec2 half{r.width * 0.5f, r.height * 0.5f};
    if (half.x <= 0 || half.y <= 0) return;
    const Vec2 centre{r.x + half.x, r.y + half.y};
    const Vec2 local = area->screenToLocal(screenPoint) - centre;
    // Each axis is divided by its own half size: with halves of 100, an offset of (200, 0) becomes
    // (2, 0) and is then cut to (1, 0).
    Vec2 input{local.x / half.x, local.y / half.y};
    if (input.lengthSquared() > 1) input = input.normalized();
    *axes_ = input;
    if (RectTransform* h = handle.get()) h->setAnchoredPosition({input.x * half.x * handleRange, input.y * half.y * handleRange});
}

void Joystick::onPointerDown(const PointerEvent& e) {
    if (*finger_ != 0) return; // already held by another finger
    *finger_ = e.fingerId + 2;
    follow(e.position);
}

void Joystick::onPointerDrag(const PointerEvent& e) {
    if (*finger_ == e.fingerId + 2) follow(e.position);
}

void Joystick::onPointerUp(const PointerEvent& e) {
    if (*finger_ == e.fingerId + 2) reset();
}

} // namespace engine
