/*
 * Holds the lists of renderers, cameras and masks that take part in drawing. A renderer remembers
 * its slot, so it leaves without a search, but the last renderer takes its place and the list
 * loses its order; cameras and masks are searched for and erased, which keeps theirs. A live
 * registry link marks a member as joined, so adding it again does nothing.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

#include <algorithm>

namespace engine {

std::shared_ptr<RenderRegistry> RenderRegistry::current() {
    if (!Engine::exists()) return nullptr;
    auto* system = Engine::current().subsystem<RenderSystem>();
    return system ? system->registry() : nullptr;
}

void RenderRegistry::add(Renderer& r) {
    if (!r.membership_->registry.expired()) return;
    // A number given earlier is kept on rejoining, so ties in draw order don't shift.
    if (*r.sequence_ == 0) *r.sequence_ = nextSequence_++;
    *r.membership_ = {weak_from_this(), renderers_.size()};
    renderers_.push_back(&r);
    ++rendererChanges_;
}

void RenderRegistry::remove(Renderer& r) {
    const size_t slot = r.membership_->slot;
    r.membership_->registry.reset();
    if (slot >= renderers_.size() || renderers_[slot] != &r) return;
    ++rendererChanges_;
    // Removing the first of a, b, c leaves c, b.
    renderers_[slot] = renderers_.back();
    renderers_[slot]->membership_->slot = slot;
    renderers_.pop_back();
}

template <class T>
void RenderRegistry::joinOrdered(T& member, std::vector<T*>& list) {
    if (!member.membership_->registry.expired()) return;
    member.membership_->registry = weak_from_this();
    list.push_back(&member);
}

template <class T>
void RenderRegistry::leaveOrdered(T& member, std::vector<T*>& list) {
    member.membership_->registry.reset();
    list.erase(std::remove(list.begin(), list.end(), &member), list.end());
}

void RenderRegistry::add(Camera& c) { joinOrdered(c, cameras_); }
void RenderRegistry::remove(Camera& c) { leaveOrdered(c, cameras_); }
void RenderRegistry::add(SpriteMask& m) { joinOrdered(m, masks_); }
void RenderRegistry::remove(SpriteMask& m) { leaveOrdered(m, masks_); }

} // namespace engine
