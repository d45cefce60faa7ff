/*
 * Fills the component registry with the render module's types and gives the animation targets
 * their access to a sprite renderer's colour and sprite.
 */
#include "engine/core/TypeInfo.h"
#include "engine/render/AnimationTargets.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void registerRenderTypes() {
    auto& r = ComponentRegistry::instance();
    r.add<Camera>();
    r.add<SpriteRenderer>();
    r.add<SpriteMask>();
    r.add<LineRenderer>();
    r.add<ParticleSystem>();
    r.add<Animator>();

    // The cast is unchecked, so these accessors may only be handed a component that really is a
    // SpriteRenderer; another type would be undefined behaviour.
    auto sprite = [](Component& c) -> SpriteRenderer& { return static_cast<SpriteRenderer&>(c); };
    AnimationTargets::addColor(
        "SpriteRenderer", "color", [](const Component& c) { return static_cast<const SpriteRenderer&>(c).color; },
        [sprite](Component& c, Color v) { sprite(c).color = v; });
    AnimationTargets::addSprite("SpriteRenderer", "sprite", {[sprite](Component& c, const SpriteRef& s) { sprite(c).sprite = s; }});
}

} // namespace engine
