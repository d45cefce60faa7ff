#pragma once
// RockCrusherDetector: on a crushing vehicle; when a crushable rock leaves its trigger area the
// drill's smoke goes off.

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class RockCrusherDetector final : public engine::Component, public engine::CollisionListener {
public:
    void onTriggerExit(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<RockCrusherDetector>&) {}
};

} // namespace game
