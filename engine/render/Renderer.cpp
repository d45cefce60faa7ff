/*
 * Ties a renderer's place in the registry to its being enabled or disabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

void Renderer::onEnabled() {
    if (auto registry = RenderRegistry::current()) registry->add(*this);
}

void Renderer::onDisabled() {
    RenderRegistry::leave(*this);
}

} // namespace engine
