#include "engine/core/NameIndex.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

size_t NameIndex::find(std::string_view name, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t i = home(hash);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.head || (s.hash == hash && s.head->name_ == name)) return i;
    }
}

void NameIndex::add(GameObject& object) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    const size_t hash = Hash{}(object.name_);
    Slot& s = slots_[find(object.name_, hash)];
    object.prevSameName_ = nullptr;
    object.nextSameName_ = s.head;
    if (s.head) {
        s.head->prevSameName_ = &object;
    } else {
        s.hash = hash;
        ++used_;
    }
    s.head = &object;
}

void NameIndex::remove(GameObject& object) {
    GameObject* next = object.nextSameName_;
    if (GameObject* prev = object.prevSameName_) {
        prev->nextSameName_ = next;
        if (next) next->prevSameName_ = prev;
    } else if (!slots_.empty()) {
        const size_t i = find(object.name_, Hash{}(object.name_));
        if (slots_[i].head != &object) return; // not in the index
        slots_[i].head = next;
        if (next)
            next->prevSameName_ = nullptr;
        else
            vacate(i);
    }
    object.prevSameName_ = object.nextSameName_ = nullptr;
}

GameObject* NameIndex::first(std::string_view name) const {
    return slots_.empty() ? nullptr : slots_[find(name, Hash{}(name))].head;
}

void NameIndex::clear() {
    if (used_) std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
}

void NameIndex::grow() {
    std::vector<Slot> old(std::max<size_t>(16, slots_.size() * 2));
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (!s.head) continue;
        size_t i = home(s.hash);
        while (slots_[i].head) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

// Each name sits in the first free slot from its home on, so the names after a hole that cannot
// be found past it any more move back, one by one, into the hole their move leaves.
void NameIndex::vacate(size_t hole) {
    const size_t mask = slots_.size() - 1;
    --used_;
    for (size_t i = (hole + 1) & mask; slots_[i].head; i = (i + 1) & mask) {
        // The hole lies on the way from this name's home to where it stands: it may move back.
        if (((i - home(slots_[i].hash)) & mask) >= ((i - hole) & mask)) {
            slots_[hole] = slots_[i];
            hole = i;
        }
    }
    slots_[hole] = {};
}

} // namespace engine
