#pragma once
// conveyorbelt: a belt of visible segments that run along between two end markers and wrap round;
// its own box collider, stretched between the markers at start, is the area that carries bodies
// (see ConveyorBelt_Motion).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/props/movingSpeed.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class conveyorbelt final : public engine::Component {
public:
    movingDirection direction = movingDirection::right;
    movingSpeed speed = movingSpeed::slow;
    engine::Ref<engine::GameObject> StartObj;
    engine::Ref<engine::GameObject> FinishObj;
    /// The belt's segments, children of the belt, each with a box collider; the first sets the spacing.
    std::vector<engine::Ref<engine::GameObject>> conveyorBeltBits;
    /// One segment's width, local units.
    float xDim = 0;
    /// Local units per physics step.
    float changestep = 0;

    void onSecondPass() override;
    void onPhysicsStep() override;
    void AdjustColliderToBeltLength();
    float GetChangeStep() const { return changestep; }

    static void describe(engine::TypeBuilder<conveyorbelt>& t);
};

} // namespace game
