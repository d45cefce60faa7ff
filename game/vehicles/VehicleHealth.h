#pragma once
// VehicleHealth: the damage record on the root of a vehicle that can be destroyed, and the one
// way every damaging component reaches the vehicle's hit count.
//
//   VehicleHealthType      canDie (projectile hits count) or cannotDie (only hazards destroy it)
//   allowedHits            the hit count at which the vehicle is destroyed
//   ExplosionsObj / ExplosionsDelay / explosionsCount   what goes off, with real-second gaps
//   destructionCounter(root)   the explosionMaster that keeps the hit count of a vehicle root

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <array>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class explosionMaster;

class VehicleHealth final : public engine::Component {
public:
    enum class VehicleHealthType : int32_t { canDie = 0, cannotDie = 1 };
    friend constexpr std::array<const char*, 2> enumNames(VehicleHealthType) { return {"canDie", "cannotDie"}; }

    VehicleHealthType vehicleHealthType = VehicleHealthType::canDie;
    int allowedHits = 0;
    int explosionsCount = 0;
    /// All children of the object that carries explosionMaster; inactive until they go off.
    std::vector<engine::Ref<engine::GameObject>> ExplosionsObj;
    /// Entry i: real seconds between explosion i and explosion i + 1.
    std::vector<float> ExplosionsDelay;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<VehicleHealth>& t);
};

/// The hit count keeper of the vehicle whose root is `root`: the explosionMaster on the parent of
/// the record's first explosion object; null for a root without a record or with none set.
explosionMaster* destructionCounter(const engine::GameObject& root);

} // namespace game
