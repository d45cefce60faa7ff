#pragma once
// VehicleFillDetector: a vehicle's detector (type `vehicle`, listed in the mission record) or the
// goal zone it must reach (type `vehicleFillObject`). A vehicle detector is `moved` while it
// overlaps any goal zone at all; there is no containment test.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class VehicleFillDetector final : public engine::Component, public engine::CollisionListener {
public:
    enum class VehicleFillObjectType : int32_t { vehicle = 0, vehicleFillObject = 1 };
    friend constexpr std::array<const char*, 2> enumNames(VehicleFillObjectType) { return {"vehicle", "vehicleFillObject"}; }

    VehicleFillObjectType vehicleFillObjectType = VehicleFillObjectType::vehicle;
    /// The detector overlaps a goal zone now.
    bool moved = false;

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<VehicleFillDetector>& t);

private:
    bool isZone(engine::Collider2D& other) const;
    /// The zone colliders overlapped now; leaving one of two zones keeps the detector in.
    engine::RuntimeOnly<std::vector<engine::Ref<engine::Collider2D>>> zones_;
};

} // namespace game
