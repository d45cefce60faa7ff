#pragma once
// PhysicsSystem: the engine's 2D physics world (a Subsystem over one b2World).
//
//   PhysicsSystem(engine)   settings from the project's "physics" section; picks up the bodies,
//                           colliders and joints already active in the engine's world
//   physicsStep()           each fixed step: transforms moved by code go into the bodies, Box2D
//                           steps (8 velocity / 3 position iterations), bodies write their poses
//                           back into the transforms, then contacts and triggers are delivered
//   step(dt)                the same with a given step length (tools, benchmarks)
//   queries                 raycast, raycastAll, linecast, overlapPoint, overlapArea (Physics2D.h
//                           is the usual way in); solidLinecast and solidCaster, the first collider
//                           on a segment that is not a trigger, for particles
//   ignoreCollision, gravity, queriesHitTriggers
//   tearingDown             the world's word that a batch of objects goes (scene unload, a frame's
//                           destroys): when it takes every collider, Box2D is readied for that
//
// Components register themselves as they are enabled and leave as they are disabled; nothing is
// changed inside Box2D callbacks. Queries see the world as of the last step plus colliders and
// bodies added or changed since; a transform moved by code counts from the next step.

#include "engine/core/Subsystem.h"
#include "engine/core/TearDownListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Joint2D;
class RigidBody2D;

class PhysicsSystem final : public Subsystem, public TearDownListener {
public:
    explicit PhysicsSystem(Engine& engine);
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The system of Engine::current(), or null.
    static PhysicsSystem* current();

    void physicsStep() override;
    void step(float dt);

    const PhysicsSettings& settings() const { return settings_; }
    void setGravity(Vec2 gravity);
    void setQueriesHitTriggers(bool hit) { settings_.queriesHitTriggers = hit; }
    void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore);
    bool collisionIgnored(const Collider2D& a, const Collider2D& b) const;

    std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
    std::optional<RaycastHit2D> linecast(Vec2 from, Vec2 to, uint32_t layerMask);
    /// The first collider on the segment that is not a trigger, in one cast. Of colliders met at
    /// exactly the same distance it picks the one a linecast would, or, when that linecast stops
    /// at a trigger, the one that comes first in raycastAll: particles have always bounced that
    /// way, and recorded level solutions depend on every bounce.
    std::optional<RaycastHit2D> solidLinecast(Vec2 from, Vec2 to, uint32_t layerMask);

    /// solidLinecast for many segments inside one box (a particle emitter's moves of a frame): the
    /// box is looked up in Box2D's tree once, the colliders found there are binned into a grid of
    /// cells over it, and each segment is tested against those in the cells its own box meets, in
    /// the order the tree gave them, so every answer is solidLinecast's to the bit. Use it at once:
    /// it holds until the next solidCaster() call or a change to the colliders.
    class SolidCaster {
    public:
        // Inline: most segments of a spray meet nothing, and are answered before any call.
        std::optional<RaycastHit2D> cast(Vec2 from, Vec2 to) const {
            if (throughTree_) return system_->solidLinecast(from, to, layerMask_);
            return mayHit(from, to) ? castNear(from, to) : std::nullopt;
        }
        /// For each of `count` segments (from fromX[i], fromY[i] to toX[i], toY[i]) whether cast()
        /// may find a hit on it (1) or surely finds none (0), in `out`: what most moves of a spray
        /// are told in one pass, before the few that need it are cast.
        void mayHitEach(const float* fromX, const float* fromY, const float* toX, const float* toY, size_t count,
                        uint8_t* out) const;

    private:
        friend class PhysicsSystem;
        SolidCaster(PhysicsSystem& system, uint32_t layerMask, bool throughTree)
            : system_(&system), layerMask_(layerMask), throughTree_(throughTree) {}
        struct CellRange {
            int x0, y0, x1, y1;
        };
        /// The grid cells (columns x0..x1, rows y0..y1) that the box from `lo` to `hi` meets.
        CellRange cellsOf(Vec2 lo, Vec2 hi) const;
        /// The cell whose list holds every candidate the box may meet; -1: only the whole list does.
        int cellNear(Vec2 lo, Vec2 hi) const;
        /// The candidates (their numbers, in the tree's order) of a cell, or all of them (-1).
        std::span<const int> candidatesOf(int cell) const;
        /// False when no candidate can be hit by the segment (nothing is worked out along it).
        bool mayHit(Vec2 from, Vec2 to) const;
        bool mayHitInline(Vec2 from, Vec2 to) const;
        /// The cast itself, over the candidates near the segment.
        std::optional<RaycastHit2D> castNear(Vec2 from, Vec2 to) const;
        PhysicsSystem* system_;
        uint32_t layerMask_;
        bool throughTree_; // the box holds too many colliders: a tree cast per segment is cheaper
        // The grid, when there are enough candidates to sort: `columns_` by `rows_` cells from
        // `origin_`, `cellsPerUnit_` of them a unit.
        bool binned_ = false;
        Vec2 origin_, cellsPerUnit_;
        int columns_ = 1, rows_ = 1;
    };
    /// A caster for `segments` segments between `lo` and `hi` (lowest and highest corners).
    SolidCaster solidCaster(Vec2 lo, Vec2 hi, uint32_t layerMask, size_t segments = 0);
    Collider2D* overlapPoint(Vec2 point, uint32_t layerMask);
    std::vector<Collider2D*> overlapArea(Vec2 a, Vec2 b, uint32_t layerMask);

    /// Bodies in the simulation now.
    size_t bodyCount() const { return bodies_.size(); }
    /// Readies Box2D for a tear-down (the world calls it, see tearingDown in the source).
    void tearingDown(std::span<GameObject* const> trees) override;
    /// How many tear-downs took every collider of the world with some made since the last step,
    /// so that Box2D's list of proxies waiting to be paired was let go of first, rather than
    /// searched for each proxy removed.
    size_t wholeTearDowns() const { return wholeTearDowns_; }
    b2World& box2dWorld() { return *world_; }
    /// Whether a query with `layerMask` reports `c` (a trigger when `sensor`).
    bool accepts(const Collider2D& c, bool sensor, uint32_t layerMask) const;

private:
    friend class RigidBody2D;
    friend class Collider2D;
    friend class Joint2D;
    friend class ContactBuffer;
    struct Hooks;

    // Bodies
    void addBody(RigidBody2D& body);
    void removeBody(RigidBody2D& body);
    void pushTransform(RigidBody2D& body);
    void applyConstraints(RigidBody2D& body);
    void updateMass(RigidBody2D& body);
    void wakeTouching(b2Body& body);
    // Colliders
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void rebuildCollider(Collider2D& c);
    void colliderDestroyed(Collider2D& c);
    void attach(Collider2D& c, RigidBody2D* body);
    void detach(Collider2D& c);
    void buildFixtures(Collider2D& c);
    void destroyFixtures(Collider2D& c);
    size_t takeGround();
    void leaveGround(size_t ground);
    RigidBody2D* nearestBody(const Collider2D& c) const;
    void attachOrphans();
    // Joints
    void addJoint(Joint2D& j);
    void removeJoint(Joint2D& j);
    void remakeJoint(Joint2D& j);
    bool makeJoint(Joint2D& j);
    void remakeJointsOf(b2Body& body);
    void makeWaitingJoints();
    // Tear-downs
    int proxiesIn(const GameObject& tree) const;
    void dropPendingPairs();
    // Queries
    void binCastCandidates(SolidCaster& caster, Vec2 lo, Vec2 hi);
    void jointLost(Joint2D& j);

    bool registered(const RigidBody2D* body) const;
    void pushMovedTransforms();
    void overlapKinematicTriggers();
    void endOverlapsOf(const Collider2D& c);
    void beginMoves(float dt);
    void endMoves();
    void writePoses();

    Engine* engine_;
    PhysicsSettings settings_;
    std::unique_ptr<Hooks> hooks_;
    std::unique_ptr<b2World> world_;
    // The colliders that have no rigid body sit on static bodies of a few colliders each: Box2D
    // removes a fixture by walking its body's list, so one body holding them all made a scene's
    // unload cost the square of its props.
    struct Ground {
        b2Body* body;
        int colliders = 0;
    };
    std::vector<Ground> grounds_;
    std::vector<size_t> roomyGrounds_; // those with room for another collider
    b2Body* anchor_ = nullptr;   // the fixed end of joints to the world (no shapes, so it
                                 // never stops a body touching the static colliders)
    std::vector<RigidBody2D*> bodies_;
    // Parents before children. Each body's Box2D body is kept beside it: most bodies of a level
    // rest, and a resting one is passed over without reading its component.
    struct WrittenBody {
        b2Body* body;
        RigidBody2D* rb;
    };
    std::vector<WrittenBody> writeOrder_;
    bool writeOrderDirty_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> orphans_;
    std::vector<Joint2D*> joints_;
    std::vector<Joint2D*> waitingJoints_;
    std::vector<RigidBody2D*> movers_;
    uint64_t lookedAtEdits_ = ~uint64_t(0); // Transform::edits() when the last look for moved objects ended
    // Trigger overlaps between bodies of which none is dynamic, which Box2D does not look for.
    struct SensorOverlap {
        b2Fixture* a; // of the collider with the lower id
        b2Fixture* b;
    };
    std::vector<SensorOverlap> overlaps_, foundOverlaps_;
    int triggerColliders_ = 0; // with fixtures in the world
    size_t wholeTearDowns_ = 0;
    bool fixturesSinceStep_ = false; // Box2D has proxies waiting to be paired (its step pairs them all)
    PhysicsSystem* previous_ = nullptr;
    struct CastCandidate;
    std::vector<CastCandidate> castCandidates_; // the last solidCaster's colliders, kept to be reused
    // Its grid, row by row: cell c lists the candidates castCellItems_[castCellStart_[c] ..
    // castCellStart_[c + 1]), in the tree's order; castEveryCandidate_ lists them all.
    std::vector<int> castCellStart_, castCellItems_, castEveryCandidate_;
    // The box around the candidates of each cell, and around all of them: a segment whose box
    // misses it meets none of them (empty: the lowest corner above the highest).
    struct CastReach {
        Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
        void add(Vec2 boxLo, Vec2 boxHi);
        bool misses(Vec2 boxLo, Vec2 boxHi) const { return lo.x > boxHi.x || lo.y > boxHi.y || boxLo.x > hi.x || boxLo.y > hi.y; }
    };
    std::vector<CastReach> castCellReach_;
    CastReach castEveryReach_;
};

} // namespace engine
