#pragma once
// SiblingList: the ordered children of an object, or the roots of a scene. Taking one out
// leaves a hole that is closed, for all holes at once, when the list is next read, so that
// destroying many siblings in one frame costs one pass over them rather than one per sibling,
// while every reader sees the list as if each had been erased on its own.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class SiblingList {
public:
    using Items = std::vector<std::unique_ptr<GameObject>>;

    const Items& items() const {
        if (holes_) close();
        return items_;
    }
    size_t size() const { return items().size(); }
    void push_back(std::unique_ptr<GameObject> object);
    void clear() { items_.clear(), holes_ = 0; }
    /// Takes `object` out, leaving a hole; null when it is not in the list.
    std::unique_ptr<GameObject> takeOut(const GameObject& object);
    /// Empties the list, handing over what it held.
    Items takeAll();
    /// Takes back the emptied vector of a takeAll, so that the list refilled to its old size
    /// does not grow again (and the big block is not freed in the middle of many small ones).
    void recycle(Items spare);

private:
    void close() const;

    // Closing the holes changes what is stored, never what a reader sees.
    mutable Items items_;
    mutable size_t holes_ = 0;
    // Where the last one was taken out: objects destroyed together usually stand together, in
    // listing order or against it, so the next is looked for outwards from there.
    size_t near_ = 0;
};

} // namespace engine
