#pragma once
// claw: a grab that drives its links down on their slider motors until it meets "DownLimit", back
// up to "UpLimit", rests `UpDelay` game seconds there and goes down again, for ever. The first
// descent waits `startDelay` game seconds with the motors off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

#include <vector>

namespace engine {
class SliderJoint2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class claw final : public engine::Component, public engine::CollisionListener {
public:
    /// The links' motor speed, world units per second; its sign gives the direction.
    float speed = 0;
    /// `speed` as it was when the scene started.
    float mainSpeed = 0;
    /// The claw's links, each with a motorised slider joint.
    std::vector<engine::Ref<engine::GameObject>> LinkBits;
    /// The joint last worked on.
    engine::Ref<engine::SliderJoint2D> sliderJoint;
    /// Game seconds before the first descent.
    float startDelay = 0;
    /// Game seconds of rest at the top.
    float UpDelay = 0;

    void onFirstPass() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void MoveUp();
    void MoveDown();
    void EnableMotorAfterDelay();
    void PauseatTop();

    static void describe(engine::TypeBuilder<claw>& t);

private:
    template <class F> void forEachJoint(F&& f);
    void setMotorSpeed(float s);
    engine::Routine enableMotorAfterDelay();
    engine::Routine pauseAtTop();
};

} // namespace game
