#pragma once
// asphaltMaxLimit: the trigger at a road piece's top mark ("Asphalt_MaxLimit"). Once the piece's
// floor ("Asphalt_Floor") reaches it, the sibling "Asphalt_Collider" stops raising the floor and
// the mark stays reached for the rest of the level.

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class asphaltMaxLimit final : public engine::Component, public engine::CollisionListener {
public:
    /// Latched.
    bool ashphaltRisen = false;

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<asphaltMaxLimit>& t);
};

} // namespace game
