#pragma once
// RenderRegistry: the cameras, renderers and sprite masks taking part in drawing (enabled, on
// active objects), kept by the RenderSystem. Components join on enable and leave on disable;
// they hold it weakly, so one outliving the system leaves nothing behind.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class RenderRegistry;
class Renderer;
class SpriteMask;

/// A component's place in a registry (held as RuntimeOnly, so copies start outside).
struct RenderMembership {
    std::weak_ptr<RenderRegistry> registry;
    size_t slot = 0;
};

class RenderRegistry : public std::enable_shared_from_this<RenderRegistry> {
public:
    /// The registry of the current engine's RenderSystem, or null when it has none.
    static std::shared_ptr<RenderRegistry> current();
    /// Takes `member` out of the registry it joined, if that still exists.
    template <class T> static void leave(T& member) {
        if (auto r = member.membership_->registry.lock()) r->remove(member);
    }

    void add(Renderer& r);
    void remove(Renderer& r);
    void add(Camera& c);
    void remove(Camera& c);
    void add(SpriteMask& m);
    void remove(SpriteMask& m);

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    /// Grows whenever a renderer joins or leaves: while it stands, each renderer keeps its place
    /// in renderers().
    uint64_t rendererChanges() const { return rendererChanges_; }
    /// In the order they joined.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<SpriteMask*>& masks() const { return masks_; }

private:
    template <class T> void joinOrdered(T& member, std::vector<T*>& list);
    template <class T> void leaveOrdered(T& member, std::vector<T*>& list);

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<SpriteMask*> masks_;
    uint64_t nextSequence_ = 1;
    uint64_t rendererChanges_ = 0;
};

} // namespace engine
