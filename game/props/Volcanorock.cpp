/*
 * Waits for the fire's fireExtinguished flag, frees the body once and then blends the sprite's
 * colour frame by frame. The second pass has to come first, as it fetches the components and the
 * start colour.
 */
#include "game/props/Volcanorock.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/Fire.h"

namespace game {

void Volcanorock::describe(engine::TypeBuilder<Volcanorock>& t) {
    t.field("started", &Volcanorock::started).field("timer", &Volcanorock::timer);
}

void Volcanorock::onSecondPass() {
    rb = gameObject().getComponent<engine::RigidBody2D>();
    fireScript = gameObject().getComponent<Fire>();
    r = gameObject().getComponent<engine::SpriteRenderer>();
    if (!r) return;
    startColor = r->color;
    targetColor.a = startColor.a;
}

void Volcanorock::onFrame() {
    if (!fireScript || !fireScript->fireExtinguished) return;
    if (!started) {
        if (rb) rb->setBodyType(engine::BodyType2D::Dynamic);
        started = true;
    }
    // Comes after the release, so a rock without a sprite still falls.
    if (!r || !(timer < duration)) return;
    timer += engine::clock().deltaTime();
    // Halfway, at 0.75 s, a white sprite has reached about 0.77 in each colour channel.
    r->color = engine::lerp(startColor, targetColor, timer / duration);
}

} // namespace game
