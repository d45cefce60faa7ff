#pragma once
// TearDownListener: hears of trees about to be destroyed together (the active scene unloaded, a
// frame's batch of destroys) before anything of them is called back or taken down, for a
// subsystem that takes many things down at less cost when it knows they all go.
//
//   world.addTearDownListener(*this) / world.removeTearDownListener(*this)

#include <span>

namespace engine {

class GameObject;

class TearDownListener {
public:
    /// `trees` are the batch's topmost objects; none lies inside another.
    virtual void tearingDown(std::span<GameObject* const> trees) = 0;

protected:
    ~TearDownListener() = default;
};

} // namespace engine
