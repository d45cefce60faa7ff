#pragma once
// collCheckerRock: the stone-wall brake of a drilling vehicle, on an object with a trigger area, a
// particle emitter and an audio source. While the area is in a wall tagged "stonewall" and the
// drill runs, the vehicle crawls at a fifth of its wheel speed and the drill knocks, puffs and
// pulses ten times a second; the wheels get their speed back only when the area leaves the wall.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class DrillBit;
class VehicleParam;

class collCheckerRock final : public engine::Component, public engine::CollisionListener {
public:
    /// Only tested for being set: without it no smoke, knock or pulse.
    engine::Ref<engine::GameObject> smallSmoke;
    /// The drill bit whose running brakes the vehicle.
    engine::Ref<DrillBit> drill;
    /// The drilling vehicle's record.
    engine::Ref<VehicleParam> vehPar;
    bool createSmoke = false;
    /// The vehicle's wheel speed when the scene started.
    float initSpeed = 0;

    static constexpr const char* kWallTag = "stonewall";
    static constexpr float kWallSpeedDivisor = 5;
    static constexpr float kSmokeInterval = 0.1f;

    void onSecondPass() override;
    void onFrame() override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
    void CreateImpactSmoke();

    static void describe(engine::TypeBuilder<collCheckerRock>& t);
};

} // namespace game
