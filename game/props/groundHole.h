#pragma once
// groundHole: a hole whose inner part sinks 0.005 local units per contact report while a running
// drill or screw presses into it, down to `holeLowerLimit`, with smoke, sound and a pulse.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class ParticleSystem;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class groundHole final : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float kDepthPerReport = 0.005f;

    /// The movable inner part of the hole.
    engine::Ref<engine::GameObject> hole;
    /// The lowest local y `hole` can reach.
    float holeLowerLimit = 0;

    void onFirstPass() override;
    void onCollisionStay(const engine::Collision2D& c) override;
    void onCollisionExit(const engine::Collision2D& c) override;

    static void describe(engine::TypeBuilder<groundHole>& t);

private:
    engine::ParticleSystem* smoke() const;
};

} // namespace game
