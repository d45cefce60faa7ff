#pragma once
// TreeCutter: a tree the running saw of the active vehicle cuts. Contact time with the blade
// ("Saw") adds up, one physics step at a time, over separate contacts while the saw's motor runs
// faster than 1; a notch grows from the side the saw came from. At `requiredSawTime` the top
// falls away from the saw as a free body, wobbles, and the tree goes `destroyDelay` seconds later.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class GameObject;
class RigidBody2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class TreeCutter final : public engine::Component, public engine::CollisionListener {
public:
    /// The top of the tree, freed by the cut.
    engine::Ref<engine::RigidBody2D> topRb;
    engine::Ref<engine::RigidBody2D> bottomRb;
    /// Angular impulse at the cut.
    float torqueForce = 100;
    /// Sideways impulse at the cut.
    float lateralForce = 3;
    /// Angular impulse of each wobble pulse.
    float wobbleTorque = 10;
    /// Game seconds of wobble.
    float wobbleDuration = 1.5f;
    /// Game seconds from the cut to the tree's removal.
    float destroyDelay = 5;
    /// Seconds of running-saw contact that cut the tree.
    float requiredSawTime = 2;
    /// The notch sprite; may be unset.
    engine::Ref<engine::GameObject> cutMark;
    /// Notch scale at no progress and when cut (x used).
    engine::Vec3 minCutScale{0, 1, 1};
    engine::Vec3 maxCutScale{1, 1, 1};
    /// Notch inset from the tree's edge on each side, local units.
    float leftCutOffset = 0.2f;
    float rightCutOffset = 0.2f;
    engine::TemplateRef smallSmoke;
    bool isCut = false;
    /// Running-saw contact so far, seconds.
    float sawTouchTimer = 0;
    /// 0 not yet touched; 1 the saw came from the left; -1 from the right.
    int cutDirection = 0;

    void onSecondPass() override;
    void onPhysicsStep() override { sawedThisStep_ = false; }
    void onCollisionEnter(const engine::Collision2D& c) override { sawContact(c); }
    void onCollisionStay(const engine::Collision2D& c) override { sawContact(c); }
    void onCollisionExit(const engine::Collision2D& c) override;
    void UpdateCutMark();
    void CutTop(engine::Vec2 sawPosition);
    engine::Routine WobbleRoutine(float direction);

    static void describe(engine::TypeBuilder<TreeCutter>& t);

private:
    void sawContact(const engine::Collision2D& c);
    void stopSound();

    // The saw's blade may touch with several colliders: the timer grows once per step.
    bool sawedThisStep_ = false;
};

} // namespace game
