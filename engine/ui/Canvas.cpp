/*
 * Works out how many screen pixels a canvas unit takes and fits the canvas's transform to the
 * screen. scaleFactor() feeds size(), toScreen() and updateTransform(), so the three agree for a
 * root canvas. A nested canvas has scale 1, reports its reference resolution as its size and
 * leaves its transform alone. Being root is not stored but found by walking the parents on each
 * call.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/UiSystem.h"

#include <bit>
#include <cmath>

namespace engine {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution).field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

float Canvas::scaleFactor() const {
    if (!isRoot()) return 1.f;
    const Vec2 screen = input().screenSize();
    Scale& kept = *scale_;
    // Comparing bits rather than floats lets a NaN input match itself, so it does not force a new
    // calculation on each call.
    const std::array<uint32_t, 5> from{std::bit_cast<uint32_t>(screen.x), std::bit_cast<uint32_t>(screen.y),
                                       std::bit_cast<uint32_t>(referenceResolution.x),
                                       std::bit_cast<uint32_t>(referenceResolution.y),
                                       std::bit_cast<uint32_t>(matchWidthOrHeight)};
    if (!kept.valid || kept.from != from) kept = {true, from, rootScale(screen)};
    return kept.factor;
}

float Canvas::rootScale(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    // Blending the logarithms keeps a 2x wider screen and a 2x taller one symmetric about 0.5.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    // With a 1920x1080 reference, a 3840x1080 screen gives w = 1 and h = 0; a match of 0.5 blends
    // them to 0.5, a scale of about 1.41.
    return std::exp2(lerp(w, h, matchWidthOrHeight));
}

Vec2 Canvas::size() const {
    if (!isRoot()) return referenceResolution;
    return input().screenSize() / scaleFactor();
}

Affine2 Canvas::toScreen() const {
    float s = scaleFactor();
    return Affine2::trs(input().screenSize() * 0.5f, 0, {s, s});
}

bool Canvas::isRoot() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootOf(const GameObject& object) {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas: each one higher up replaces the last, so the
    // outermost wins.
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) found = c;
    return found;
}

Canvas* Canvas::rootOn(const GameObject& object) {
    Canvas* c = object.getComponent<Canvas>();
    return c && c->isRoot() ? c : nullptr;
}

void Canvas::updateTransform() {
    if (!isRoot()) return;
    Transform& t = transform();
    float s = scaleFactor();
    Vec2 centre = input().screenSize() * 0.5f;
    t.setLocalPosition({centre, t.localPosition().z});
    t.setLocalRotation(0);
    t.setLocalScale({s, s, 1});
}

void Canvas::onEnabled() {
    if (UiSystem* ui = UiSystem::current()) ui->addCanvas(*this);
}

} // namespace engine
