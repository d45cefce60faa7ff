#pragma once
// Renderer: what sprite, line and particle renderers share — the sorting order, the world box
// they cover (for culling) and how they put their triangles into a camera's batch.
//
// Drawing order within a camera: lower sortingOrder first; then farther (larger z) first; then
// the order renderers were first enabled in. Other modules draw inside a camera's view (e.g.
// world-space labels) by deriving from Renderer; the UI canvas draws over everything through a
// RenderSystem overlay instead. A renderer that drawsOverUi() is left out of the cameras and drawn
// after the overlays, its world space read as screen pixels (an effect under a screen-space canvas).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderRegistry.h"

#include <cstdint>
#include <memory>

namespace engine {

class RenderBatch;
template <class T> class TypeBuilder;

class Renderer : public Component {
public:
    int sortingOrder = 0; ///< higher draws later, on top

    /// The world box the renderer covers.
    virtual Bounds bounds() const = 0;
    /// Adds its triangles to `batch` (the batch holds the camera's world-to-pixel transform).
    virtual void draw(RenderBatch& batch) const = 0;
    /// Drawn after the UI canvas rather than by the cameras.
    virtual bool drawsOverUi() const { return false; }

    /// Creation-order tie breaker: fixed when the renderer is first enabled.
    uint64_t sequence() const { return *sequence_; }

    /// Adds the fields every renderer has to a subclass's table (call from its describe()).
    template <class T> static void describeRenderer(TypeBuilder<T>& t) {
        t.field("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder));
    }

    // Subclasses that override these call them first.
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class RenderRegistry;
    RuntimeOnly<RenderMembership> membership_;
    RuntimeOnly<uint64_t> sequence_;
};

} // namespace engine
