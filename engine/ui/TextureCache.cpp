/*
 * Keeps one back-end texture per component address and leaves it alone while the bitmap id matches
 * the one last uploaded; sweep drops entries whose component is gone.
 */
#include "engine/ui/TextureCache.h"

namespace engine {

TextureId TextureCache::get(RenderBackend& backend, const Component& owner, const Bitmap& pixels) {
    Entry& e = entries_[&owner];
    // A fresh entry has an empty owner, so first use passes here too; a texture left under a
    // reused address is destroyed before the entry is overwritten.
    if (e.owner.get() != &owner) {
        if (e.texture) backend.destroyTexture(e.texture);
        e = Entry{Ref<const Component>(&owner)};
    }
    if (e.texture && e.bitmap == pixels.id) return e.texture;
    if (pixels.width <= 0 || pixels.height <= 0) {
        if (e.texture) backend.destroyTexture(e.texture);
        e.texture = 0;
    } else if (e.texture && e.width == pixels.width && e.height == pixels.height) {
        backend.updateTexture(e.texture, pixels.rgba.data());
    } else {
        if (e.texture) backend.destroyTexture(e.texture);
        e.texture = backend.createTexture(pixels.width, pixels.height, pixels.rgba.data());
    }
    // Recorded for empty bitmaps too, with texture 0, so they take the branch above again on each
    // call.
    e.bitmap = pixels.id;
    e.width = pixels.width;
    e.height = pixels.height;
    return e.texture;
}

void TextureCache::sweep(RenderBackend& backend) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.get() != it->first) {
            if (it->second.texture) backend.destroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
