#pragma once
// ComponentList: the components of one object, in the order they were added. Nearly every
// object of a level has one (a prop with its collider): that one is held inside the object, so
// making the object allocates no list and every walk over the tree reads its component pointer
// from the object itself rather than from a block of its own, long out of cache in a large level.
// A second component moves them all into a vector.
//
//   begin..end / size / empty / [i]    as a vector's
//   push_back / erase / clear          clear destroys them first to last

#include "engine/core/Component.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class ComponentList {
public:
    using Item = std::unique_ptr<Component>;

    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList() { clear(); }

    size_t size() const { return spilled() ? spill_.size() : (one_ ? 1 : 0); }
    bool empty() const { return size() == 0; }
    Item* begin() { return spilled() ? spill_.data() : &one_; }
    Item* end() { return begin() + size(); }
    const Item* begin() const { return spilled() ? spill_.data() : &one_; }
    const Item* end() const { return begin() + size(); }
    Item& operator[](size_t i) { return begin()[i]; }
    const Item& operator[](size_t i) const { return begin()[i]; }

    void push_back(Item component) {
        if (!spilled() && !one_) {
            one_ = std::move(component);
            return;
        }
        if (!spilled()) {
            spill_.reserve(2);
            spill_.push_back(std::move(one_));
        }
        spill_.push_back(std::move(component));
    }
    void erase(const Item* at) {
        if (!spilled()) {
            one_.reset();
            return;
        }
        spill_.erase(spill_.begin() + (at - spill_.data()));
    }
    void clear() {
        one_.reset();
        // First to last, as a vector's clear goes; the vector keeps its room until the object goes.
        for (Item& c : spill_) c.reset();
        spill_.clear();
    }

private:
    // Once there have been two at a time they all stay in spill_, until it is empty again.
    bool spilled() const { return !spill_.empty(); }

    Item one_;
    std::vector<Item> spill_;
};

} // namespace engine
