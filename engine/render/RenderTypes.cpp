#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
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
}

} // namespace engine
