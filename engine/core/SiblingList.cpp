#include "engine/core/SiblingList.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void SiblingList::push_back(std::unique_ptr<GameObject> object) {
    if (holes_) close();
    items_.push_back(std::move(object));
}

std::unique_ptr<GameObject> SiblingList::takeOut(const GameObject& object) {
    const size_t n = items_.size();
    const size_t from = std::min(near_, n);
    // Outwards from the last hole, one step each way at a time, until both ends are passed.
    for (size_t step = 0; step <= n; ++step) {
        const size_t at[2] = {from + step, from - step - 1};
        for (size_t i : at) {
            if (i >= n || items_[i].get() != &object) continue; // a wrapped index is >= n too
            std::unique_ptr<GameObject> out = std::move(items_[i]);
            ++holes_;
            near_ = i;
            return out;
        }
        if (from + step >= n && step >= from) break;
    }
    return nullptr;
}

SiblingList::Items SiblingList::takeAll() {
    if (holes_) close();
    Items out;
    out.swap(items_);
    return out;
}

void SiblingList::recycle(Items spare) {
    if (!items_.empty() || spare.capacity() <= items_.capacity()) return;
    spare.clear();
    items_.swap(spare);
}

void SiblingList::close() const {
    std::erase(items_, nullptr);
    holes_ = 0;
}

} // namespace engine
