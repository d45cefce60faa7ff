#pragma once
// burning_Tree: a tree sprite that fades out over `burnTime` seconds while any of its fires
// burns, and keeps the alpha it has when the last one goes out. It is never removed.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class burning_Tree final : public engine::Component {
public:
    /// The tree's fires, each with Fire.
    std::vector<engine::Ref<engine::GameObject>> fireObj;
    /// Game seconds of burning until the tree is gone from sight; above 0.
    float burnTime = 10;
    /// Seconds burnt so far.
    float actualBurnTime = 0;
    /// The sprite's alpha.
    float burnTimePercentage = 1;

    void onSecondPass() override;
    void onFrame() override { updateTreeBurn(); }
    void updateTreeBurn();
    /// All of its fires are out (a fire that is gone is out; true for none).
    bool checkFireStatus() const;
    /// Adds the game time since the previous tick while a fire burns, up to `burnTime`.
    void IncrementBurnTime();

    static void describe(engine::TypeBuilder<burning_Tree>& t);

private:
    /// Game time of the previous tick.
    double lastTick_ = 0;
};

} // namespace game
