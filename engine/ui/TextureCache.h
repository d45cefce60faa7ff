#pragma once
// TextureCache: textures of pixels that components render and change (label text), kept per
// component until its pixels change and released once it is gone.
//
//   get(backend, owner, pixels)   the owner's texture, replaced when `pixels` is another bitmap
//                                 (a Bitmap gets a new id whenever it is assigned)
//   sweep(backend)                releases the textures of destroyed owners
//
// Textures are made and released only while drawing, when the back end is known to be alive.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/RenderBackend.h"

#include <unordered_map>

namespace engine {

class TextureCache {
public:
    TextureId get(RenderBackend& backend, const Component& owner, const Bitmap& pixels);
    void sweep(RenderBackend& backend);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ref<const Component> owner; // a new component at a reused address is not this one
        uint64_t bitmap = 0;
        TextureId texture = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<const Component*, Entry> entries_;
};

} // namespace engine
