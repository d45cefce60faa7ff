#pragma once
// PoseWatch: notices when code has moved an object or any ancestor up to a given one, without
// composing transforms: it keeps the local position, rotation, scale and parent of each link of
// the chain as last seen and compares them.

#include "engine/core/Math.h"
#include "engine/core/SmallList.h"

namespace engine {

class GameObject;

class PoseWatch {
public:
    /// Remembers `from` and its ancestors below `stopAt` (null: up to the root).
    void snapshot(const GameObject& from, const GameObject* stopAt);
    /// True when a remembered link moved, was scaled or rotated, or the chain was re-parented.
    bool changed() const;
    /// Nothing remembered (the watched object is `stopAt` itself).
    bool empty() const { return links_.empty(); }
    void clear() { links_.clear(); }

private:
    struct Link {
        const GameObject* object;
        Vec2 position;
        float rotation;
        Vec2 scale;
    };
    SmallList<Link, 1> links_; // one for a collider on its body's own object
    const GameObject* stopAt_ = nullptr;
};

} // namespace engine
