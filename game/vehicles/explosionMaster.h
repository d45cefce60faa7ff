#pragma once
// explosionMaster: the destruction driver on the object inside a vehicle that holds its explosion
// objects (its only children). Keeps the hit count; once it reaches the record's allowedHits the
// level is marked as ended, the explosions go off one by one on real time, the vehicle falls
// apart, and 0.6 real seconds after the last explosion has removed itself the failed window opens.
//
//   actualExplosionCount     the hit count: +1 per projectile on a canDie vehicle, 100 from a hazard
//   explosionStarted / gameOverTriggered   latches of the two sequences
//   explosionSequence()      explosions, then the break-apart, on real time
//   accessJoint(node)        removes every joint below node and throws the freed parts up
//   gameOverSequence()       0.6 real seconds, then the failed window
//   startExplosionRoutine()  the explosion sequence alone, for bindings in scenes

#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class VehicleHealth;

class explosionMaster final : public engine::Component {
public:
    int actualExplosionCount = 0;
    bool explosionStarted = false;
    bool gameOverTriggered = false;

    /// Real seconds from the holder becoming empty to the failed window.
    static constexpr float kFailedWindowDelay = 0.6f;
    /// The launch velocity of a freed part: x in [-kThrowX, kThrowX], y in [kThrowYMin, kThrowYMax].
    static constexpr float kThrowX = 8, kThrowYMin = 9, kThrowYMax = 12;

    void onSecondPass() override;
    void onFrame() override;

    engine::Routine explosionSequence();
    engine::Routine gameOverSequence();
    void accessJoint(engine::GameObject& node);
    void startExplosionRoutine();

    static void describe(engine::TypeBuilder<explosionMaster>& t);

private:
    VehicleHealth* health() const;
    void stopPropulsion(engine::GameObject& root);

    mutable engine::KeptComponent<VehicleHealth> health_; // on the vehicle root, read every frame
};

} // namespace game
