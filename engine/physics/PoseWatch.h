#pragma once
// PoseWatch: notices when code has moved an object or any ancestor up to a given one, without
// composing transforms: it keeps the local position, rotation, scale and parent of each link of
// the chain as last seen and compares them.

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class GameObject;

class PoseWatch {
public:
    /// Remembers `from` and its ancestors below `stopAt` (null: up to the root).
    void snapshot(const GameObject& from, const GameObject* stopAt);
    /// True when a remembered link moved, was scaled or rotated, or the chain was re-parented.
    bool changed() const;
    /// Nothing remembered (the watched object is `stopAt` itself).
    bool empty() const { return count_ == 0; }
    void clear() {
        count_ = 0;
        rest_.clear();
    }

private:
    struct Link {
        const GameObject* object = nullptr;
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
    };
    const Link& link(size_t i) const { return i == 0 ? first_ : rest_[i - 1]; }

    // Most chains are one object long (a body or a collider on its own object): that link is
    // kept in the watch itself, so that neither watching nor looking costs a block of its own.
    Link first_;
    std::vector<Link> rest_; // the links after the first, up the chain
    size_t count_ = 0;
    const GameObject* stopAt_ = nullptr;
};

} // namespace engine
