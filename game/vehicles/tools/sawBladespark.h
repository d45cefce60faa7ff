#pragma once
// sawBladespark: on a saw blade. When the blade starts touching a vehicle, a fragile mission object
// or a wooden log, it puffs a copy of `smallSmoke` at the contact, removed once its emitter's
// cycle is over. One contact can pass more than one test and puff more than once.

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class sawBladespark final : public engine::Component, public engine::CollisionListener {
public:
    /// The smoke puff to copy.
    engine::TemplateRef smallSmoke;

    void onSecondPass() override;
    void onCollisionEnter(const engine::Collision2D& c) override;

    static void describe(engine::TypeBuilder<sawBladespark>& t);
};

} // namespace game
