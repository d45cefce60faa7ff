/*
 * Resizes a box collider each frame in proportion to the fire's percentageExtinguish. onSecondPass
 * records the full size and offset, and onFrame scales from those, not from the current box, so
 * the shrinking does not compound. With the box or the fire missing, onFrame does nothing.
 */
#include "game/props/fireCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/props/Fire.h"

namespace game {

void fireCollider::describe(engine::TypeBuilder<fireCollider>& t) {
    t.field("fireScript", &fireCollider::fireScript)
        .field("initialSize", &fireCollider::initialSize)
        .field("initialOffset", &fireCollider::initialOffset);
}

void fireCollider::onSecondPass() {
    box = gameObject().getComponent<engine::BoxCollider2D>();
    if (!box) engine::Log::error("fireCollider on '" + gameObject().path() + "': the object has no BoxCollider2D.");
    if (!fireScript) engine::Log::error("fireCollider on '" + gameObject().path() + "': fireScript is not set; the box stays as it is.");
    if (!box || !fireScript) return;
    initialSize = box->size();
    initialOffset = box->offset();
}

void fireCollider::onFrame() {
    if (!box || !fireScript) return;
    if (fireScript->fireExtinguished) {
        box->setEnabled(false);
        return;
    }
    const float height = initialSize.y * fireScript->percentageExtinguish;
    box->setSize({initialSize.x, height});
    // Lowering the centre by half the lost height holds the bottom edge: for height 2, offset 0
    // and a fraction of 0.5, the box is 1 high at -0.5, with its bottom still at -1.
    box->setOffset({initialOffset.x, initialOffset.y - (initialSize.y - height) / 2});
}

} // namespace game
