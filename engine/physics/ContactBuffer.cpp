/*
 * Turns Box2D's contact reports into enter, stay and exit calls made after the step. Begin and end
 * reports adjust a pair's count of touching contacts and note its place in waiting_. deliver()
 * then visits those pairs, queues their events, drops the ended pairs and calls the listeners
 * last, because a call may change the world and so lead back into began() or ended(). Places in
 * pairs_ are held by index_, waiting_ and endedTriggers_ as well, so pairs are removed in
 * dropEnded() alone, and these three are brought up to date around it.
 */
#include "engine/physics/ContactBuffer.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/RigidBody2D.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
} // namespace

// Sorting the ids gives one key whichever collider Box2D names first: ids 7 and 3 both ways make 3
// << 32 | 7. The top bit keeps trigger and solid contact of the same two colliders apart as
// separate pairs; it is free as long as the lower id stays below 2^31.
uint64_t ContactBuffer::keyOf(const Collider2D& a, const Collider2D& b, bool trigger) {
    uint64_t lo = std::min(a.id(), b.id()), hi = std::max(a.id(), b.id());
    return (lo << 32 | hi) | (trigger ? 1ull << 63 : 0ull);
}

ContactBuffer::Side ContactBuffer::sideOf(Collider2D& c) {
    RigidBody2D* body = c.attachedRigidbody();
    return {&c, &c.gameObject(), body ? &body->gameObject() : &c.gameObject()};
}

// A collider still in the world reports to its objects as they are now; one that has left it
// (disabled, removed, destroyed) still gets its exits, at the objects it reported to.
bool ContactBuffer::inWorld(const Collider2D* c) { return c && c->state_->system; }

bool ContactBuffer::listened(const Side& s) {
    if (inWorld(s.collider.get())) return !s.collider->listeners().empty();
    return s.object || s.bodyObject; // only exits are left, and they are rare
}

// Fills in up to kMaxPoints points from all the given contacts, but takes the velocity once, at
// the first point of the first contact that has any. Sensor contacts touch without manifold
// points, so a trigger pair comes out with no points and zero velocity.
void ContactBuffer::measure(const Pair& p, b2Contact* const* contacts, size_t count, Collision2D& out) {
    out.pointCount = 0;
    out.relativeVelocity = {};
    bool haveVelocity = false;
    for (size_t i = 0; i < count; ++i) {
        b2Contact* c = contacts[i];
        const b2Manifold* m = c->GetManifold();
        if (!c->IsTouching() || m->pointCount == 0) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        for (int k = 0; k < m->pointCount && out.pointCount < Collision2D::kMaxPoints; ++k)
            out.points[size_t(out.pointCount++)] = fromB2(wm.points[k]);
        if (!haveVelocity) {
            b2Vec2 at = wm.points[0];
            b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at);
            b2Vec2 vb = c->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at);
            // Box2D may have either collider as fixture A, so the subtraction is turned to give
            // b's velocity minus a's. With a moving at (3, 0) and b at rest the result is (-3, 0).
            bool aFirst = colliderOf(c->GetFixtureA()) == p.a.collider.get();
            out.relativeVelocity = fromB2(aFirst ? vb - va : va - vb);
            haveVelocity = true;
        }
    }
}

void ContactBuffer::BeginContact(b2Contact* contact) {
    Collider2D* ca = colliderOf(contact->GetFixtureA());
    Collider2D* cb = colliderOf(contact->GetFixtureB());
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // A fixture whose user data names no collider is left out, here and in EndContact.
    if (ca && cb) began(*ca, *cb, trigger, contact);
}

void ContactBuffer::EndContact(b2Contact* contact) {
    Collider2D* ca = colliderOf(contact->GetFixtureA());
    Collider2D* cb = colliderOf(contact->GetFixtureB());
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (ca && cb) ended(*ca, *cb, trigger, contact);
}

bool ContactBuffer::heard(Pair& p) const {
    // Both generations start at 1 and the pair's copies at 0, so the first call works the answer
    // out.
    if (p.heardListeners != CollisionListener::generation() || p.heardAttachments != attachments_) {
        p.heard = listened(p.a) || listened(p.b);
        p.heardListeners = CollisionListener::generation();
        p.heardAttachments = attachments_;
    }
    return p.heard;
}

void ContactBuffer::began(Collider2D& ca, Collider2D& cb, bool trigger, b2Contact* contact) {
    uint64_t key = keyOf(ca, cb, trigger);
    // The place stored for a new key is the current size of pairs_, which is right only because
    // the pair is appended straight after.
    auto [it, inserted] = index_.try_emplace(key, uint32_t(pairs_.size()));
    if (inserted) {
        Pair& fresh = pairs_.emplace_back();
        bool aLow = ca.id() < cb.id();
        fresh.key = key;
        fresh.a = sideOf(aLow ? ca : cb);
        fresh.b = sideOf(aLow ? cb : ca);
        fresh.trigger = trigger;
    }
    Pair& p = pairs_[it->second];
    waiting_.push_back(it->second);
    if (contact) p.contacts.push_back(contact);
    // The enter is measured here, at the first contact, since the solver has not yet changed the
    // velocities. A pair that parts and touches again before the delivery keeps its first
    // measurement. The count goes up inside the first operand, so that test must stay in front,
    // where it runs for each contact.
    if (p.touching++ == 0 && !p.reported && !p.touchedThisStep && contact && heard(p)) measure(p, &contact, 1, p.enter);
    p.touchedThisStep = true;
}

void ContactBuffer::ended(Collider2D& ca, Collider2D& cb, bool trigger, b2Contact* contact) {
    auto it = index_.find(keyOf(ca, cb, trigger));
    // An end without a matching begin is ignored, so the count cannot fall below zero.
    if (it == index_.end() || pairs_[it->second].touching == 0) return;
    Pair& p = pairs_[it->second];
    if (contact) {
        auto c = std::find(p.contacts.begin(), p.contacts.end(), contact);
        if (c == p.contacts.end()) return;
        *c = p.contacts.back();
        p.contacts.pop_back();
    }
    waiting_.push_back(it->second);
    // Trigger pairs are noted separately so that colliderDestroyed() finds them without a search
    // through all pairs.
    if (--p.touching == 0 && p.trigger) endedTriggers_.push_back(it->second);
}

// Trigger exits cannot wait for deliver(): onTriggerExit takes a reference, and send() drops a
// trigger event whose other collider is gone. Collision exits do wait, as they can carry a null
// collider.
void ContactBuffer::colliderDestroyed(Collider2D& c) {
    std::vector<Event> exits;
    // Only a trigger pair that has stopped touching since the last delivery can be one.
    inPairOrder(endedTriggers_);
    for (uint32_t r : endedTriggers_) {
        Pair& p = pairs_[r];
        if (!p.trigger || !p.reported || p.touching > 0) continue;
        if (p.a.collider.get() != &c && p.b.collider.get() != &c) continue;
        // Delivered here, so the next delivery drops the pair without an exit or a fresh enter.
        p.reported = false;
        p.touchedThisStep = false;
        if (heard(p)) exits.push_back({Kind::Exit, true, p.a, p.b, {}});
    }
    // Sent only after the loop, because a callback may end further contacts and so add to
    // endedTriggers_.
    for (const Event& e : exits) {
        send(e, true);
        send(e, false);
    }
}

bool ContactBuffer::quiet(Pair& p) const { return p.reported && p.touching > 0 && !p.touchedThisStep && !heard(p); }

void ContactBuffer::inPairOrder(std::vector<uint32_t>& places) {
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
}

// Decides by whether the pair was reported before and whether it touches now. One that touches and
// parts between two deliveries gets an enter and an exit together; one that parts and touches
// again was reported and is live, so it gets a stay. An unheard pair is marked reported too, so a
// listener added later hears stays and no late enter.
bool ContactBuffer::visit(Pair& p) {
    bool live = p.touching > 0;
    bool listenedTo = heard(p);
    if (!p.reported) {
        if (live || p.touchedThisStep) {
            p.reported = true;
            if (listenedTo) enters_.push_back({Kind::Enter, p.trigger, p.a, p.b, p.enter});
        }
    } else if (live && listenedTo) {
        Event e{Kind::Stay, p.trigger, p.a, p.b, {}};
        measure(p, p.contacts.data(), p.contacts.size(), e.data);
        stays_.push_back(std::move(e));
    }
    if (!live) {
        if (p.reported && listenedTo) exits_.push_back({Kind::Exit, p.trigger, p.a, p.b, {}});
        // Only the key goes now; the pair keeps its place until dropEnded(), so the places still
        // to be visited remain right.
        index_.erase(p.key);
        return false;
    }
    p.touchedThisStep = false;
    return true;
}

// Closes the gaps in order: if the pair at place 1 of 0, 1, 2 has ended, pair 2 moves to place 1
// and its index_ entry follows. The dropped pairs have lost their entries in visit(), which
// reached them because ended() puts them in waiting_.
void ContactBuffer::dropEnded() {
    size_t kept = 0;
    for (size_t r = 0; r < pairs_.size(); ++r) {
        Pair& p = pairs_[r];
        if (p.touching == 0) continue;
        if (kept != r) {
            pairs_[kept] = std::move(p);
            index_[pairs_[kept].key] = uint32_t(kept);
        }
        ++kept;
    }
    pairs_.resize(kept);
}

void ContactBuffer::deliver() {
    enters_.clear();
    stays_.clear();
    exits_.clear();
    // A pair at rest that nobody hears has nothing to deliver until it is touched, ends or
    // gains a listener: a level of resting props would otherwise cost a pass over all of them
    // every step. The pairs that may have something wait in waiting_; a change of listeners
    // or attachments can make any pair heard, and so has every pair looked at.
    const bool sameListeners =
        deliveredListeners_ == CollisionListener::generation() && deliveredAttachments_ == attachments_;
    // Noted before the listeners are called, so a listener made inside a call has the next
    // delivery look at every pair.
    deliveredListeners_ = CollisionListener::generation();
    deliveredAttachments_ = attachments_;
    bool ended = false;
    if (sameListeners) {
        inPairOrder(waiting_);
        for (uint32_t r : waiting_) ended |= !visit(pairs_[r]);
    } else {
        for (Pair& p : pairs_) ended |= !visit(p);
    }
    if (ended) dropEnded();
    endedTriggers_.clear();
    // Dropping pairs shifts the places and a change of listeners can wake or silence any pair, so
    // the list is made anew; otherwise it only loses the pairs that went quiet.
    if (ended || !sameListeners) {
        waiting_.clear();
        for (size_t r = 0; r < pairs_.size(); ++r)
            if (!quiet(pairs_[r])) waiting_.push_back(uint32_t(r));
    } else {
        std::erase_if(waiting_, [&](uint32_t r) { return quiet(pairs_[r]); });
    }
    for (const auto* list : {&enters_, &stays_, &exits_})
        for (const Event& e : *list) {
            send(e, true);
            send(e, false);
        }
}

// Calls the listeners of one side. The event is kept from a's point of view, so for b the two
// sides swap and the velocity changes sign.
void ContactBuffer::send(const Event& e, bool fromA) {
    const Side& own = fromA ? e.a : e.b;
    const Side& other = fromA ? e.b : e.a;
    Collider2D* mine = own.collider.get();
    Collider2D* theirs = other.collider.get();
    // The trigger calls need the other collider as a reference, so without it there is no call.
    if (e.trigger && !theirs) return;
    Collision2D c = e.data;
    if (!fromA) c.relativeVelocity = -c.relativeVelocity;
    c.collider = mine;
    c.otherCollider = theirs;
    c.otherRigidbody = theirs ? theirs->attachedRigidbody() : nullptr;
    c.otherObject = theirs ? (c.otherRigidbody ? &c.otherRigidbody->gameObject() : &theirs->gameObject())
                           : other.bodyObject.get();
    // A call may add listeners (refreshing the collider's list), so go through a copy.
    targets_.clear();
    if (inWorld(mine)) {
        for (const auto& t : mine->listeners()) targets_.emplace_back(t.object, t.listener);
    } else {
        // Out of the world the cached list no longer applies, so the objects remembered when the
        // pair began are searched, once if they are the same.
        GameObject* objects[2] = {own.object.get(), own.bodyObject.get()};
        if (objects[1] == objects[0]) objects[1] = nullptr;
        for (GameObject* o : objects) {
            if (!o) continue;
            for (const auto& comp : o->components())
                if (auto* l = componentCast<CollisionListener>(comp.get())) targets_.emplace_back(o, l);
        }
    }
    for (size_t i = 0; i < targets_.size(); ++i) {
        auto [object, listener] = targets_[i];
        // An object already marked for destruction (by an earlier call, maybe in an earlier step of
        // this frame) hears nothing more.
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        // Caught for each listener, so one that throws does not keep the rest from being called.
        try {
            switch (e.kind) {
            case Kind::Enter: e.trigger ? listener->onTriggerEnter(*theirs) : listener->onCollisionEnter(c); break;
            case Kind::Stay: e.trigger ? listener->onTriggerStay(*theirs) : listener->onCollisionStay(c); break;
            case Kind::Exit: e.trigger ? listener->onTriggerExit(*theirs) : listener->onCollisionExit(c); break;
            }
        } catch (const std::exception& ex) {
            Log::error("Contact callback on '" + object->path() + "' failed: " + ex.what());
        }
    }
}

} // namespace engine
