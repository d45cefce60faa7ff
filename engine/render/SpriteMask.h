#pragma once
// SpriteMask: a sprite's shape that cuts renderers set to draw only inside or only outside
// masks (SpriteRenderer::maskInteraction). It draws nothing itself; it follows its transform
// (move and scale it at run time) and acts on the cameras whose culling mask holds its layer.

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Sprite.h"

namespace engine {

template <class T> class TypeBuilder;

class SpriteMask : public Component {
public:
    SpriteRef sprite; ///< its covering shapes are the mask; empty: masks nothing

    /// The sprite's rectangle in world space.
    Bounds bounds() const;

    void onEnabled() override;
    void onDisabled() override;
    static void describe(TypeBuilder<SpriteMask>& t);

private:
    friend class RenderRegistry;
    RuntimeOnly<RenderMembership> membership_;
};

} // namespace engine
