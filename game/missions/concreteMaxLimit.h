#pragma once
// concreteMaxLimit: the trigger at the concrete fill's top mark ("Concrete_MaxLimit"). Once the
// floor ("Concrete_Floor") reaches it, the sibling "Concrete_Collider" stops raising the floor and
// the mark stays reached for the rest of the level.

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class concreteMaxLimit final : public engine::Component, public engine::CollisionListener {
public:
    /// Latched.
    bool concreteRisen = false;

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<concreteMaxLimit>& t);
};

} // namespace game
