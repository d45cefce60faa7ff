#pragma once
// ContactBuffer: records Box2D's contact begin / end reports during a step (and when fixtures
// go between steps) per pair of colliders, and delivers enter / stay / exit to the listeners
// after the step. A pair touching through several fixtures (a split polygon, a capsule) counts
// once; a pair whose fixtures are rebuilt and touch again within the step simply stays.

#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class CollisionListener;
class GameObject;

class ContactBuffer final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// A trigger overlap Box2D does not report (no dynamic body on either side) began or ended.
    void beginOverlap(Collider2D& a, Collider2D& b) { began(a, b, true, nullptr); }
    void endOverlap(Collider2D& a, Collider2D& b) { ended(a, b, true, nullptr); }

    /// Calls the listeners for what changed since the last delivery.
    void deliver();
    /// A collider joined, left or changed body: who hears a pair may have changed.
    void collidersChanged() { ++attachments_; }
    /// A collider is going for good (it has left the world already): its trigger exits are
    /// delivered now, while it can still be named, instead of after the next step.
    void colliderDestroyed(Collider2D& c);

private:
    enum class Kind { Enter, Stay, Exit };
    // One collider of a pair and where its calls go, kept so an exit still reaches the objects
    // when the collider itself has been destroyed.
    struct Side {
        Ref<Collider2D> collider;
        Ref<GameObject> object;     // the collider's object
        Ref<GameObject> bodyObject; // the touching body's object (its body's, else its own)
    };
    struct Pair {
        uint64_t key = 0;
        Side a, b; // a has the lower collider id
        bool trigger = false;
        int touching = 0;     // fixture contacts touching now
        bool reported = false;
        bool touchedThisStep = false;
        std::vector<b2Contact*> contacts; // Box2D's touching contacts (the overlaps it misses have none)
        Collision2D enter;    // from a's side, taken when the pair began
        // Whether any listener hears the pair, as of these generations.
        bool heard = false;
        uint64_t heardListeners = 0, heardAttachments = 0;
    };
    struct Event {
        Kind kind;
        bool trigger;
        Side a, b;
        Collision2D data; // from a's side
    };

    void began(Collider2D& ca, Collider2D& cb, bool trigger, b2Contact* contact);
    void ended(Collider2D& ca, Collider2D& cb, bool trigger, b2Contact* contact);
    static uint64_t keyOf(const Collider2D& a, const Collider2D& b, bool trigger);
    static bool inWorld(const Collider2D* c);
    static bool listened(const Side& s);
    bool heard(Pair& p) const;
    /// Nothing to deliver for it while it stays as it is: touching, reported, heard by nobody.
    bool quiet(Pair& p) const;
    /// Delivers what the pair has to (into enters_, stays_, exits_); false when it has ended.
    bool visit(Pair& p);
    void dropEnded(); // the pairs that no longer touch, keeping the others' order
    static void inPairOrder(std::vector<uint32_t>& places); // sorted, each once
    static Side sideOf(Collider2D& c);
    static void measure(const Pair& p, b2Contact* const* contacts, size_t count, Collision2D& out);
    void send(const Event& e, bool fromA);

    std::vector<Pair> pairs_;                    // in the order they began
    std::unordered_map<uint64_t, uint32_t> index_; // key -> place in pairs_
    uint64_t attachments_ = 1;
    // Places in pairs_ of every pair that may not be quiet (a place may be listed twice): those
    // that were not after the last delivery and those touched or ended since.
    std::vector<uint32_t> waiting_;
    uint64_t deliveredListeners_ = 0, deliveredAttachments_ = 0; // as of the last delivery
    // Places of the trigger pairs that stopped touching since the last delivery (maybe twice).
    std::vector<uint32_t> endedTriggers_;
    std::vector<Event> enters_, stays_, exits_;
    std::vector<std::pair<GameObject*, CollisionListener*>> targets_; // reused between calls
};

} // namespace engine
