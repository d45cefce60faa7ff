/*
 * Compares the x scale of a watched object with a row of thresholds each frame and shows the
 * pieces whose turn has come. The second pass records the start scale and hides the pieces, so it
 * has to run before the first frame. From then on nextIndex only moves forward: a piece is placed
 * once and is not hidden again if the main object grows back.
 */
#include "game/props/ScaleAndActivate.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>

namespace game {

void ScaleAndActivate::describe(engine::TypeBuilder<ScaleAndActivate>& t) {
    t.field("mainObject", &ScaleAndActivate::mainObject)
        .field("objectsToActivate", &ScaleAndActivate::objectsToActivate)
        .field("copyRotation", &ScaleAndActivate::copyRotation)
        .field("ignoreCollisionsWithMain", &ScaleAndActivate::ignoreCollisionsWithMain)
        .field("ignoreTag", &ScaleAndActivate::ignoreTag)
        .field("minRandomScale", &ScaleAndActivate::minRandomScale)
        .field("maxRandomScale", &ScaleAndActivate::maxRandomScale)
        .field("startReductionPercent", &ScaleAndActivate::startReductionPercent);
}

void ScaleAndActivate::onSecondPass() {
    if (!mainObject || objectsToActivate.empty()) return;
    initialScale = mainObject->transform().localScale().x;
    for (auto& piece : objectsToActivate)
        if (piece) piece->setActive(false);
}

// Interpolates linearly from the first threshold to catchAllScale. With a start scale of 1, a
// reduction of 0.05 and three pieces, the results are 0.95, 0.55 and 0.15. A single piece would
// make n - 1 zero, hence the early return.
float ScaleAndActivate::threshold(size_t i) const {
    const size_t n = objectsToActivate.size();
    if (n < 2) return catchAllScale;
    const float a = initialScale * (1 - startReductionPercent);
    return a + std::clamp(float(i) / float(n - 1), 0.f, 1.f) * (catchAllScale - a);
}

void ScaleAndActivate::onFrame() {
    const size_t n = objectsToActivate.size();
    if (!mainObject || size_t(nextIndex) >= n) return;
    const float s = mainObject->transform().localScale().x;
    while (size_t(nextIndex) < n && s <= threshold(size_t(nextIndex))) ActivateObject(objectsToActivate[size_t(nextIndex++)].get(), s);
    // Needed when the start scale is so small that the first threshold lies below catchAllScale:
    // at a start scale of 0.1 it is 0.095, and the loop above would wait although the object is
    // already tiny.
    if (s <= catchAllScale)
        while (size_t(nextIndex) < n) ActivateObject(objectsToActivate[size_t(nextIndex++)].get(), s);
}

void ScaleAndActivate::ActivateObject(engine::GameObject* obj, float mainScale) {
    // An empty slot shows nothing, yet its index still counts in the spacing of the thresholds.
    if (!obj || !mainObject) return;
    engine::Transform& t = obj->transform();
    t.setPosition(mainObject->transform().position());
    if (copyRotation) t.setRotation(mainObject->transform().rotation());
    // Capped by the main object's scale: a draw of 0.25 while the main object is at 0.2 gives 0.2.
    const float s = std::min(engine::random().range(minRandomScale, maxRandomScale), mainScale);
    t.setLocalScale({s, s, s});
    obj->setActive(true);
    if (ignoreCollisionsWithMain) IgnoreCollisions(*obj, *mainObject);
    if (!ignoreTag.empty())
        for (engine::GameObject* o : gameObject().world().findAllWithTag(ignoreTag)) IgnoreCollisions(*obj, *o);
}

void ScaleAndActivate::IgnoreCollisions(engine::GameObject& a, engine::GameObject& b) {
    for (auto* ca : a.getComponentsInChildren<engine::Collider2D>(true))
        for (auto* cb : b.getComponentsInChildren<engine::Collider2D>(true)) engine::Physics2D::ignoreCollision(*ca, *cb);
}

} // namespace game
