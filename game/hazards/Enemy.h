#pragma once
// Enemy: a walking enemy. It patrols between two markers, notices the active vehicle through its
// "Sight" child, walks towards it, attacks it within reach, pauses after a hit, flinches and loses
// a health point when a missile or cannon shell reaches it (a trigger contact with a collider on
// its own object: its hurt area), and dies when its health is gone.
//
//   every frame        choosevehicle, handlemovement, lookatVehicle, facingdirection while alive;
//                      the die sequence once health is gone
//   animation events   attackon / attackoff (the attack part's collider, only in the "attack" state)
//   attack parts       delayAFterAttackOn: the pause after a hit, delayAfterAttack real seconds
//   routines           flash (game time), EnemyDieSequence and the pause (real time)
//
// Its animator has the bools "attack", "run", "die", the trigger "hurt" and the states "attack"
// and "hurt". The enemy object stays in the scene after death, without its body collider.

#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class Animator;
class Collider2D;
class PolygonCollider2D;
class RigidBody2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class Enemy_Sight;

class Enemy final : public engine::Component, public engine::CollisionListener {
public:
    /// Reach, world units on each axis.
    float attackdistance = 1;
    /// Walking speed, world units per second.
    float velocity = 0;
    /// -1 left, 0 standing, 1 right.
    float direction = 1;
    /// Target position minus own position, world units; refreshed every frame while alive.
    float xdir = 0;
    float ydir = 0;
    /// Hit points; a missile or a shell takes one.
    int health = 100;
    /// Dead for good: set by the die sequence after its wait.
    bool died = false;
    /// The attack part's collider: enabled only while the attack animation plays.
    engine::Ref<engine::PolygonCollider2D> near_attack;
    /// The body collider, removed at death.
    engine::Ref<engine::Collider2D> mainCollider;
    /// Patrol bounds; only their x positions count.
    engine::Ref<engine::GameObject> rightMarker;
    engine::Ref<engine::GameObject> leftMarker;
    /// The body object of the active vehicle.
    engine::Ref<engine::GameObject> target;
    /// Real seconds of the pause after a hit.
    float delayAfterAttack = 1;
    bool delayAfterAttackFlag = false;
    /// Taken from the enemy's own object at start.
    engine::Ref<engine::RigidBody2D> myrigidbody;
    engine::Ref<engine::Animator> myanimator;
    /// The die sequence has begun (it takes 0.2 real seconds to set `died`).
    bool dieSequenceStarted = false;

    void delayAFterAttackOn();
    engine::Routine delayAfterAttackTimer();
    engine::Routine EnemyDieSequence();
    engine::Routine flash();
    void attackon();
    void attackoff();
    void choosevehicle();
    void handlemovement();
    void lookatVehicle();
    void facingdirection();

    void onSecondPass() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<Enemy>& t);

private:
    bool inSight() const;
    /// `other` overlaps a trigger contact with a collider on the enemy's own object.
    bool touchesOwnArea(const engine::Collider2D& other) const;
    bool inAttackState() const;
    void setNearAttack(bool on);

    mutable engine::CachedChildFind sight_{"Sight"}; // asked every frame
    mutable engine::KeptComponent<Enemy_Sight> eyes_; // on sight_'s object
};

} // namespace game
