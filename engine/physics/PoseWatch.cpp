#include "engine/physics/PoseWatch.h"

#include "engine/core/GameObject.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {
// Bit for bit: the values were stored as read, and a NaN must not read as a new change each step.
bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool same(Vec2 a, Vec2 b) { return same(a.x, b.x) && same(a.y, b.y); }
} // namespace

void PoseWatch::snapshot(const GameObject& from, const GameObject* stopAt) {
    links_.clear();
    stopAt_ = stopAt;
    for (const GameObject* o = &from; o && o != stopAt; o = o->parent()) {
        const Transform& t = o->transform();
        links_.push_back({o, t.localPosition().xy(), t.localRotation(), t.localScale().xy()});
    }
}

bool PoseWatch::changed() const {
    // Walking up from the watched object, a link is only read once its child's parent pointer
    // has shown that it is still that child's parent (and so still alive).
    for (size_t i = 0; i < links_.size(); ++i) {
        const Link& l = links_[i];
        const Transform& t = l.object->transform();
        if (!same(t.localPosition().xy(), l.position) || !same(t.localRotation(), l.rotation) ||
            !same(t.localScale().xy(), l.scale))
            return true;
        const GameObject* expectedParent = i + 1 < links_.size() ? links_[i + 1].object : stopAt_;
        if (l.object->parent() != expectedParent) return true;
    }
    return false;
}

} // namespace engine
