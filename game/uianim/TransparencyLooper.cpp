/*
 * Derives the sprite's alpha from the game clock alone, so it keeps no progress of its own.
 */
#include "game/uianim/TransparencyLooper.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace game {

void TransparencyLooper::describe(engine::TypeBuilder<TransparencyLooper>&) {}

void TransparencyLooper::onSecondPass() { sprite_ = gameObject().getComponent<engine::SpriteRenderer>(); }

void TransparencyLooper::onFrame() {
    if (!sprite_) return;
    const double g = engine::clock().time() / duration_;
    // Triangle wave: g of 0, 0.5, 1 and 1.5 gives p of 0, 0.5, 1 and 0.5.
    const float p = static_cast<float>(1 - std::fabs(std::fmod(g, 2.0) - 1));
    sprite_->color.a = alphaMin_ + (alphaMax_ - alphaMin_) * p;
}

} // namespace game
