#pragma once
// impact: the mark of a fragile mission object. Hit harder than `impactvelocity` on either axis it
// breaks (hidden but for its "ObjectExplosion", frozen, a trigger) and the level fails; a sea
// mine hit hard by a torpedo breaks the same way but is only removed, two game seconds later,
// and the level goes on. Contact hazards also break an object that carries this mark.

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class impact final : public engine::Component, public engine::CollisionListener {
public:
    /// Relative speed per axis, world units per second, above which the object breaks.
    float impactvelocity = 2;

    /// Starts the level's failure sequence.
    void gameOverSequence();

    void onCollisionEnter(const engine::Collision2D& collision) override;

    static void describe(engine::TypeBuilder<impact>& t);
};

} // namespace game
