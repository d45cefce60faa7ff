/*
 * Spaces a row of background pieces once, from the width of the first one's sprite; if that is
 * missing, it logs an error and moves nothing.
 */
#include "game/level/ParallaxHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ParallaxHelper::describe(engine::TypeBuilder<ParallaxHelper>& t) {
    t.field("backObjects", &ParallaxHelper::backObjects).field("offset", &ParallaxHelper::offset);
}

void ParallaxHelper::onSecondPass() {
    const engine::GameObject* first = backObjects.empty() ? nullptr : backObjects.front().get();
    const engine::SpriteRenderer* sprite = first ? first->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) {
        engine::Log::error("ParallaxHelper on '" + gameObject().path() + "': the first back object has no sprite renderer.");
        return;
    }
    const float width = sprite->bounds().size().x;
    for (size_t i = 0; i < backObjects.size(); ++i) {
        if (!backObjects[i]) continue;
        engine::Transform& t = backObjects[i]->transform();
        const engine::Vec3 p = t.localPosition();
        // Casting the index to int keeps a negative offset from wrapping in unsigned arithmetic:
        // with width 20 and offset -1, pieces 0, 1 and 2 land at x -20, 0 and 20.
        t.setLocalPosition({width * static_cast<float>(static_cast<int>(i) + offset), p.y, p.z});
    }
}

} // namespace game
