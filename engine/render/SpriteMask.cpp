/*
 * Enters the mask in the current RenderRegistry when it is enabled and takes it out when disabled;
 * its world box comes from the sprite, or is empty at the object's position without one.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderFields.h"

namespace engine {

Bounds SpriteMask::bounds() const {
    const Vec3 p = transform().position();
    return sprite ? sprite->worldBounds(transform().localToWorld(), p.z) : Bounds{p, {}};
}

void SpriteMask::onEnabled() {
    if (auto registry = RenderRegistry::current()) registry->add(*this);
}

void SpriteMask::onDisabled() { RenderRegistry::leave(*this); }

void SpriteMask::describe(TypeBuilder<SpriteMask>& t) { t.field("sprite", &SpriteMask::sprite); }

} // namespace engine
