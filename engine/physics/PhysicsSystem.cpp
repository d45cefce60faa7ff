#include "engine/physics/PhysicsSystem.h"

#include "engine/core/ComponentCast.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactBuffer.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {
struct DropPendingPairs {};
} // namespace
} // namespace engine

// The pair update for a caller that wants none of the pairs: each waiting proxy would cost a query
// of the whole tree (cold, at a tear-down of thousands) for pairs that are then thrown away. What
// the update leaves in Box2D is the same either way: no proxy marked as moved, none waiting, and
// the pair buffer (only ever read within one update) emptied.
template <>
void b2BroadPhase::UpdatePairs<engine::DropPendingPairs>(engine::DropPendingPairs*) {
    m_pairCount = 0;
    for (int32 i = 0; i < m_moveCount; ++i)
        if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
    m_moveCount = 0;
}

namespace engine {

namespace {

PhysicsSystem* g_current = nullptr;

// Rays without an end stop here, so hit points stay precise in float.
constexpr float kLongestRay = 10000.f;

// Few enough that removing one walks a short fixture list; enough that Box2D's walks over its
// bodies each step hardly grow with the static props.
constexpr int kCollidersPerGround = 32;

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Affine2 linear(const Affine2& m) { return {m.a, m.b, m.c, m.d, 0, 0}; }

bool nearlyEqual(const Affine2& x, const Affine2& y) {
    const float eps = 1e-5f * std::max({1.f, std::fabs(x.a), std::fabs(x.b), std::fabs(x.c), std::fabs(x.d)});
    return std::fabs(x.a - y.a) <= eps && std::fabs(x.b - y.b) <= eps && std::fabs(x.c - y.c) <= eps &&
           std::fabs(x.d - y.d) <= eps;
}

bool finite(const Affine2& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

template <class T>
void eraseValue(std::vector<T*>& v, T* value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) v.erase(it);
}

b2BodyType toB2(BodyType2D t) {
    switch (t) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

} // namespace

// Box2D's callbacks other than contacts: filtering by layer and ignored pairs, and joints that
// go with a destroyed body.
struct PhysicsSystem::Hooks final : b2ContactFilter, b2DestructionListener {
    explicit Hooks(PhysicsSystem& s) : system(s) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = colliderOf(fa);
        const Collider2D* b = colliderOf(fb);
        if (!a || !b) return true;
        if (!system.settings_.layersCollide(a->gameObject().layer(), b->gameObject().layer())) return false;
        return !system.collisionIgnored(*a, *b);
    }
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) system.jointLost(*j);
    }
    void SayGoodbye(b2Fixture*) override {}

    PhysicsSystem& system;
    ContactBuffer contacts;
};

struct PhysicsSystem::CastCandidate {
    b2Fixture* fixture;
    int32 child;
    b2AABB box; // the tree's (fattened) box of the fixture's child
    Collider2D* collider;
};

PhysicsSystem::PhysicsSystem() : PhysicsSystem(Engine::current()) {}

PhysicsSystem::PhysicsSystem(Engine& engine)
    : engine_(&engine), settings_(PhysicsSettings::fromProject(engine.settings())), hooks_(std::make_unique<Hooks>(*this)),
      world_(std::make_unique<b2World>(engine::toB2(settings_.gravity))), previous_(g_current) {
    world_->SetContactFilter(hooks_.get());
    world_->SetContactListener(&hooks_->contacts);
    world_->SetDestructionListener(hooks_.get());
    b2BodyDef def;
    anchor_ = world_->CreateBody(&def);
    g_current = this;
    // What is already active in the world joins now: bodies first so colliders find them.
    std::vector<RigidBody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    engine.world().forEachObject(false, [&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* b = componentCast<RigidBody2D>(c.get())) bodies.push_back(b);
            if (auto* col = componentCast<Collider2D>(c.get())) colliders.push_back(col);
            if (auto* j = componentCast<Joint2D>(c.get())) joints.push_back(j);
        }
        return false;
    });
    for (auto* b : bodies) addBody(*b);
    for (auto* c : colliders) addCollider(*c);
    for (auto* j : joints) addJoint(*j);
    engine.world().addTearDownListener(*this);
}

PhysicsSystem::~PhysicsSystem() {
    engine_->world().removeTearDownListener(*this);
    // Components outlive the system when the engine shuts down: leave them without handles.
    for (RigidBody2D* b : bodies_) *b->state_ = {};
    for (Collider2D* c : colliders_) {
        auto& s = *c->state_;
        s.system = nullptr;
        s.body = nullptr;
        s.fixtures.clear();
        s.orphaned = false;
    }
    for (Joint2D* j : joints_) {
        j->state_->system = nullptr;
        j->state_->joint = nullptr;
        j->state_->waiting = false;
    }
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
    if (g_current == this) g_current = previous_;
}

PhysicsSystem* PhysicsSystem::current() {
    if (!Engine::exists()) return nullptr;
    Engine& e = Engine::current();
    if (g_current && g_current->engine_ == &e) return g_current;
    return e.subsystem<PhysicsSystem>();
}

void PhysicsSystem::setGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(engine::toB2(gravity));
}

// ---- stepping ----

void PhysicsSystem::physicsStep() { step(engine_->clock().fixedDeltaTime()); }

void PhysicsSystem::step(float dt) {
    if (dt <= 0) return;
    attachOrphans();
    pushMovedTransforms();
    beginMoves(dt);
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    fixturesSinceStep_ = false;
    endMoves();
    writePoses();
    overlapKinematicTriggers();
    hooks_->contacts.deliver();
}

namespace {

// Broad-phase query for a kinematic body's fixture child: which static or kinematic fixtures
// overlap it where one side is a trigger.
struct KinematicOverlaps {
    const b2BroadPhase& broadPhase;
    b2ContactFilter& filter;
    b2Fixture* fixture;
    int32 child;
    std::function<void(b2Fixture*, b2Fixture*)> found;
    bool QueryCallback(int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* other = proxy->fixture;
        b2Body* otherBody = other->GetBody();
        if (otherBody == fixture->GetBody() || otherBody->GetType() == b2_dynamicBody) return true;
        if (!fixture->IsSensor() && !other->IsSensor()) return true;
        if (!filter.ShouldCollide(fixture, other)) return true;
        if (b2TestOverlap(fixture->GetShape(), child, other->GetShape(), proxy->childIndex,
                          fixture->GetBody()->GetTransform(), otherBody->GetTransform()))
            found(fixture, other);
        return true;
    }
};

} // namespace

void PhysicsSystem::overlapKinematicTriggers() {
    if (triggerColliders_ == 0 && overlaps_.empty()) return;
    foundOverlaps_.clear();
    auto found = [this](b2Fixture* f, b2Fixture* g) {
        if (colliderOf(g)->id() < colliderOf(f)->id()) std::swap(f, g);
        foundOverlaps_.push_back({f, g});
    };
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    for (RigidBody2D* rb : bodies_) {
        b2Body* body = rb->state_->body;
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                KinematicOverlaps query{broadPhase, *hooks_, f, child, found};
                broadPhase.Query(&query, f->GetAABB(child));
            }
    }
    if (foundOverlaps_.empty() && overlaps_.empty()) return;
    auto less = [](const SensorOverlap& x, const SensorOverlap& y) {
        uint32_t xa = colliderOf(x.a)->id(), ya = colliderOf(y.a)->id();
        if (xa != ya) return xa < ya;
        uint32_t xb = colliderOf(x.b)->id(), yb = colliderOf(y.b)->id();
        if (xb != yb) return xb < yb;
        return std::less<const void*>()(x.a, y.a) || (x.a == y.a && std::less<const void*>()(x.b, y.b));
    };
    auto same = [](const SensorOverlap& x, const SensorOverlap& y) { return x.a == y.a && x.b == y.b; };
    std::sort(foundOverlaps_.begin(), foundOverlaps_.end(), less);
    foundOverlaps_.erase(std::unique(foundOverlaps_.begin(), foundOverlaps_.end(), same), foundOverlaps_.end());
    // overlaps_ is sorted the same way: walk both for what ended and what began.
    size_t i = 0, j = 0;
    while (i < overlaps_.size() || j < foundOverlaps_.size()) {
        if (j == foundOverlaps_.size() || (i < overlaps_.size() && less(overlaps_[i], foundOverlaps_[j]))) {
            hooks_->contacts.endOverlap(*colliderOf(overlaps_[i].a), *colliderOf(overlaps_[i].b));
            ++i;
        } else if (i == overlaps_.size() || less(foundOverlaps_[j], overlaps_[i])) {
            hooks_->contacts.beginOverlap(*colliderOf(foundOverlaps_[j].a), *colliderOf(foundOverlaps_[j].b));
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    overlaps_.swap(foundOverlaps_);
}

void PhysicsSystem::endOverlapsOf(const Collider2D& c) {
    for (size_t i = 0; i < overlaps_.size();) {
        Collider2D* a = colliderOf(overlaps_[i].a);
        Collider2D* b = colliderOf(overlaps_[i].b);
        if (a == &c || b == &c) {
            hooks_->contacts.endOverlap(*a, *b);
            overlaps_.erase(overlaps_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

void PhysicsSystem::pushMovedTransforms() {
    // Every watch matched its transforms when the last look ended; with no edit since, none moved.
    if (Transform::edits() == lookedAtEdits_) return;
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->state_->watch.changed()) pushTransform(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        auto& s = *c.state_;
        if (s.orphaned || s.watch.empty() || !s.watch.changed()) continue;
        RigidBody2D* body = nearestBody(c);
        if (body != s.body) {
            detach(c);
            attach(c, body);
        } else {
            rebuildCollider(c);
        }
    }
    lookedAtEdits_ = Transform::edits();
}

void PhysicsSystem::pushTransform(RigidBody2D& rb) {
    auto& s = *rb.state_;
    GameObject& o = rb.gameObject();
    const Transform& t = o.transform();
    Affine2 m = t.localToWorld();
    float degrees = t.rotation();
    s.watch.snapshot(o, nullptr);
    if (!finite(m) || !std::isfinite(degrees)) {
        Log::error("RigidBody2D on '" + o.path() + "': its transform is not finite; the body stays where it was.");
        return;
    }
    int depth = o.depth();
    if (depth != s.depth) {
        s.depth = depth;
        writeOrderDirty_ = true;
    }
    Affine2 frame = linear(Affine2::trs({}, -degrees, {1, 1}) * m);
    s.body->SetTransform({m.tx, m.ty}, deg2rad(degrees));
    s.body->SetAwake(true);
    if (s.body->GetType() != b2_dynamicBody) wakeTouching(*s.body);
    if (!nearlyEqual(frame, s.shapeFrame)) {
        s.shapeFrame = frame;
        for (Collider2D* c : s.colliders) {
            destroyFixtures(*c);
            buildFixtures(*c);
        }
        updateMass(rb);
        remakeJointsOf(*s.body);
    }
    if (s.lock) applyConstraints(rb);
}

void PhysicsSystem::wakeTouching(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

void PhysicsSystem::beginMoves(float dt) {
    for (RigidBody2D* rb : movers_) {
        auto& s = *rb->state_;
        b2Body* b = s.body;
        s.velocityBeforeMove = fromB2(b->GetLinearVelocity());
        s.angularVelocityBeforeMove = b->GetAngularVelocity();
        bool dynamic = b->GetType() == b2_dynamicBody;
        // Box2D adds gravity and then damps before moving; set the velocity that lands on the target.
        if (s.moveTo) {
            b2Vec2 v = (engine::toB2(*s.moveTo) - b->GetPosition());
            v *= 1.f / dt;
            if (dynamic) v = (1.f + dt * b->GetLinearDamping()) * v - (dt * b->GetGravityScale()) * world_->GetGravity();
            b->SetLinearVelocity(v);
        }
        if (s.turnTo) {
            float w = (deg2rad(*s.turnTo) - b->GetAngle()) / dt;
            if (dynamic) w *= 1.f + dt * b->GetAngularDamping();
            b->SetAngularVelocity(w);
        }
        b->SetAwake(true);
    }
}

void PhysicsSystem::endMoves() {
    for (RigidBody2D* rb : movers_) {
        auto& s = *rb->state_;
        if (s.moveTo) s.body->SetLinearVelocity(engine::toB2(s.velocityBeforeMove));
        if (s.turnTo) {
            // The joints' solver takes its share of the turning speed set above, so a jointed body
            // would fall short; the move ends on its target whatever hangs on the body.
            s.body->SetTransform(s.body->GetPosition(), deg2rad(*s.turnTo));
            s.body->SetAngularVelocity(s.angularVelocityBeforeMove);
        }
        s.moveTo.reset();
        s.turnTo.reset();
        s.moving = false;
    }
    movers_.clear();
}

void PhysicsSystem::writePoses() {
    if (writeOrderDirty_) {
        writeOrder_.clear();
        for (RigidBody2D* rb : bodies_) writeOrder_.push_back({rb->state_->body, rb});
        std::stable_sort(writeOrder_.begin(), writeOrder_.end(), [](const WrittenBody& x, const WrittenBody& y) {
            return x.rb->state_->depth < y.rb->state_->depth;
        });
        writeOrderDirty_ = false;
    }
    for (const auto& [b, rb] : writeOrder_) {
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        auto& s = *rb->state_;
        GameObject& o = rb->gameObject();
        Transform& t = o.transform();
        const b2Vec2& p = b->GetPosition();
        float angle = b->GetAngle();
        Vec3 local = t.localPosition();
        if (!o.parent()) {
            t.setLocalPosition({p.x, p.y, local.z});
            t.setLocalRotation(rad2deg(angle));
        } else {
            // Local pose that puts the body's frame where Box2D has it: parent⁻¹ · R(angle) · shape frame.
            Affine2 inv = o.parent()->transform().localToWorld().inverse();
            Vec2 lp = inv.apply(fromB2(p));
            Affine2 l = linear(inv) * Affine2::trs({}, rad2deg(angle), {1, 1}) * s.shapeFrame;
            Vec3 ls = t.localScale();
            float degrees = std::fabs(ls.x) >= std::fabs(ls.y)
                                ? rad2deg(std::atan2(l.b * std::copysign(1.f, ls.x), l.a * std::copysign(1.f, ls.x)))
                                : rad2deg(std::atan2(-l.c * std::copysign(1.f, ls.y), l.d * std::copysign(1.f, ls.y)));
            float previous = t.localRotation();
            t.setLocalPosition({lp.x, lp.y, local.z});
            t.setLocalRotation(previous + deltaAngle(previous, degrees));
        }
        s.watch.snapshot(o, nullptr);
    }
}

// ---- bodies ----

bool PhysicsSystem::registered(const RigidBody2D* body) const {
    return body && body->state_->system == this && body->state_->body;
}

void PhysicsSystem::addBody(RigidBody2D& rb) {
    auto& s = *rb.state_;
    if (s.body) return;
    GameObject& o = rb.gameObject();
    const Transform& t = o.transform();
    Affine2 m = t.localToWorld();
    float degrees = t.rotation();
    if (!finite(m) || !std::isfinite(degrees)) {
        Log::error("RigidBody2D on '" + o.path() + "': its transform is not finite; it is not simulated.");
        return;
    }
    b2BodyDef def;
    def.type = toB2(rb.bodyType_);
    def.position = {m.tx, m.ty};
    def.angle = deg2rad(degrees);
    def.linearVelocity = engine::toB2(s.velocity);
    def.angularVelocity = deg2rad(s.angularVelocity);
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = any(rb.constraints_ & BodyConstraints2D::FreezeRotation);
    def.bullet = rb.detection_ == CollisionDetectionMode2D::Continuous;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    s.body = world_->CreateBody(&def);
    s.system = this;
    s.shapeFrame = linear(Affine2::trs({}, -degrees, {1, 1}) * m);
    s.watch.snapshot(o, nullptr);
    s.depth = o.depth();
    s.index = bodies_.size();
    bodies_.push_back(&rb);
    writeOrderDirty_ = true;
    applyConstraints(rb);
    // Colliders below that belonged to an ancestor's body or the static world now move with this one.
    for (Collider2D* c : o.getComponentsInChildren<Collider2D>()) {
        auto& cs = *c->state_;
        if (cs.system != this) continue;
        RigidBody2D* nearest = nearestBody(*c);
        if (nearest == cs.body && !cs.orphaned) continue;
        detach(*c);
        attach(*c, nearest);
    }
    updateMass(rb);
    makeWaitingJoints();
}

void PhysicsSystem::removeBody(RigidBody2D& rb) {
    auto& s = *rb.state_;
    if (!s.body) return;
    s.velocity = fromB2(s.body->GetLinearVelocity());
    s.angularVelocity = rad2deg(s.body->GetAngularVelocity());
    // Its colliders find another body (or the static world) before the next step or query.
    for (Collider2D* c : s.colliders) {
        destroyFixtures(*c);
        c->state_->body = nullptr;
        c->state_->orphaned = true;
        orphans_.push_back(c);
    }
    hooks_->contacts.collidersChanged();
    s.colliders.clear();
    if (s.lock) world_->DestroyJoint(s.lock);
    s.lock = nullptr;
    world_->DestroyBody(s.body); // its joints say goodbye and wait to be made again
    s.body = nullptr;
    s.system = nullptr;
    bodies_[s.index] = bodies_.back();
    bodies_[s.index]->state_->index = s.index;
    bodies_.pop_back();
    writeOrderDirty_ = true;
    if (s.moving) eraseValue(movers_, &rb);
    s.moving = false;
    s.moveTo.reset();
    s.turnTo.reset();
}

void PhysicsSystem::updateMass(RigidBody2D& rb) {
    b2Body* b = rb.state_->body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The mass is spread over the shapes by area, so the centre and inertia follow the shapes.
    float area = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.f);
        area += md.mass;
    }
    if (area > 0) {
        // Box2D centres the inertia by taking m·|c|² off the inertia about the body's origin and
        // asserts on what is left; with shapes far out for their size float rounding leaves
        // nothing. So fixtures carry no density (Box2D never sums them itself) and the sums are
        // made here, as it would make them, giving such a body no turning instead.
        const float density = rb.mass_ / area;
        b2MassData sum{0.f, b2Vec2_zero, 0.f};
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2MassData md;
            f->GetShape()->ComputeMass(&md, density);
            sum.mass += md.mass;
            sum.center += md.mass * md.center;
            sum.I += md.I;
        }
        if (sum.mass > 0.f) sum.center *= 1.f / sum.mass;
        const bool turns = sum.I > 0.f && !b->IsFixedRotation();
        if (turns && !(sum.I - sum.mass * b2Dot(sum.center, sum.center) > 0.f)) {
            Log::error("RigidBody2D on '" + rb.gameObject().path() +
                       "': its shapes lie too far from it for their size to turn it; it does not rotate.");
            sum.I = 0.f;
        }
        b->SetMassData(&sum);
    } else {
        b2MassData md{rb.mass_, b2Vec2_zero, 0.f};
        b->SetMassData(&md);
    }
    for (b2JointEdge* e = b->GetJointList(); e; e = e->next)
        if (auto* j = reinterpret_cast<Joint2D*>(e->joint->GetUserData().pointer)) j->massChanged();
}

void PhysicsSystem::applyConstraints(RigidBody2D& rb) {
    auto& s = *rb.state_;
    if (!s.body) return;
    if (s.lock) world_->DestroyJoint(s.lock);
    s.lock = nullptr;
    bool rotation = any(rb.constraints_ & BodyConstraints2D::FreezeRotation);
    if (s.body->IsFixedRotation() != rotation) {
        s.body->SetFixedRotation(rotation);
        updateMass(rb);
    }
    bool fx = any(rb.constraints_ & BodyConstraints2D::FreezePositionX);
    bool fy = any(rb.constraints_ & BodyConstraints2D::FreezePositionY);
    if (!fx && !fy) return;
    b2Vec2 at = s.body->GetPosition();
    if (fx) s.body->SetLinearVelocity({0, s.body->GetLinearVelocity().y});
    if (fy) s.body->SetLinearVelocity({s.body->GetLinearVelocity().x, 0});
    // The origin is held on a point (both frozen) or on a line along the free axis.
    if (fx && fy) {
        b2RevoluteJointDef def;
        def.bodyA = anchor_;
        def.bodyB = s.body;
        def.localAnchorA = at;
        def.collideConnected = true;
        s.lock = world_->CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        def.bodyA = anchor_;
        def.bodyB = s.body;
        def.localAnchorA = at;
        def.localAxisA = fx ? b2Vec2(0, 1) : b2Vec2(1, 0);
        def.collideConnected = true;
        s.lock = world_->CreateJoint(&def);
    }
}

// ---- colliders ----

RigidBody2D* PhysicsSystem::nearestBody(const Collider2D& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = componentCast<RigidBody2D>(comp.get()); rb && registered(rb)) return rb;
    return nullptr;
}

void PhysicsSystem::addCollider(Collider2D& c) {
    auto& s = *c.state_;
    if (s.system) return;
    c.id();
    s.system = this;
    s.index = colliders_.size();
    colliders_.push_back(&c);
    attach(c, nearestBody(c));
}

void PhysicsSystem::removeCollider(Collider2D& c) {
    auto& s = *c.state_;
    if (s.system != this) return;
    detach(c);
    s.watch.clear();
    colliders_[s.index] = colliders_.back();
    colliders_[s.index]->state_->index = s.index;
    colliders_.pop_back();
    s.system = nullptr;
    hooks_->contacts.collidersChanged();
}

void PhysicsSystem::colliderDestroyed(Collider2D& c) { hooks_->contacts.colliderDestroyed(c); }

void PhysicsSystem::attach(Collider2D& c, RigidBody2D* body) {
    auto& s = *c.state_;
    hooks_->contacts.collidersChanged();
    s.body = body;
    s.orphaned = false;
    if (body) body->state_->colliders.push_back(&c);
    buildFixtures(c);
    if (body) updateMass(*body);
}

void PhysicsSystem::detach(Collider2D& c) {
    auto& s = *c.state_;
    hooks_->contacts.collidersChanged();
    destroyFixtures(c);
    if (s.orphaned) eraseValue(orphans_, &c);
    s.orphaned = false;
    if (RigidBody2D* body = s.body) {
        eraseValue(body->state_->colliders, &c);
        s.body = nullptr;
        updateMass(*body);
    }
}

void PhysicsSystem::rebuildCollider(Collider2D& c) {
    auto& s = *c.state_;
    if (s.orphaned) return; // built when it is attached again
    destroyFixtures(c);
    buildFixtures(c);
    if (s.body) updateMass(*s.body);
}

void PhysicsSystem::buildFixtures(Collider2D& c) {
    auto& s = *c.state_;
    const GameObject& o = c.gameObject();
    Affine2 toBody;
    b2Body* target = nullptr;
    if (RigidBody2D* rb = s.body) {
        target = rb->state_->body;
        const Affine2& frame = rb->state_->shapeFrame;
        if (&rb->gameObject() == &o) {
            toBody = frame;
        } else {
            // The body's frame in the world is its object's transform without the shape frame.
            Affine2 bodyWorld = rb->gameObject().transform().localToWorld() * frame.inverse();
            toBody = bodyWorld.inverse() * o.transform().localToWorld();
        }
        s.watch.snapshot(o, &rb->gameObject());
    } else {
        toBody = o.transform().localToWorld();
        s.watch.snapshot(o, nullptr);
    }
    if (!finite(toBody)) {
        Log::error(c.type().name() + " on '" + o.path() + "': its transform is not finite; it has no shape.");
        return;
    }
    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    def.density = 0.f; // the body's mass is set whole (updateMass)
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    if (!target) {
        s.ground = takeGround();
        target = grounds_[s.ground].body;
    }
    ShapeBuilder builder(*target, def, toBody, s.fixtures);
    c.buildShapes(builder);
    fixturesSinceStep_ = fixturesSinceStep_ || !s.fixtures.empty();
    if (s.fixtures.empty() && !s.body) leaveGround(s.ground);
    if (builder.refusedFar())
        Log::error(c.type().name() + " on '" + o.path() + "': a shape lies farther than " +
                   std::to_string(static_cast<int>(ShapeBuilder::kMaxReach)) + " m from its body; it is left out.");
    if (!s.fixtures.empty() && s.fixtures[0]->IsSensor()) ++triggerColliders_;
}

void PhysicsSystem::destroyFixtures(Collider2D& c) {
    auto& s = *c.state_;
    if (s.fixtures.empty()) return;
    if (s.fixtures[0]->IsSensor()) --triggerColliders_;
    if (!overlaps_.empty()) endOverlapsOf(c);
    for (b2Fixture* f : s.fixtures) f->GetBody()->DestroyFixture(f);
    s.fixtures.clear();
    if (!s.body) leaveGround(s.ground);
}

size_t PhysicsSystem::takeGround() {
    if (roomyGrounds_.empty()) {
        b2BodyDef def;
        grounds_.push_back({world_->CreateBody(&def)});
        // Room for every ground to become roomy again: the list then never grows while props are
        // destroyed, where a large allocation would have the allocator sweep every small block
        // just freed.
        roomyGrounds_.reserve(grounds_.capacity());
        roomyGrounds_.push_back(grounds_.size() - 1);
    }
    const size_t g = roomyGrounds_.back();
    if (++grounds_[g].colliders == kCollidersPerGround) roomyGrounds_.pop_back();
    return g;
}

void PhysicsSystem::leaveGround(size_t g) {
    if (grounds_[g].colliders-- == kCollidersPerGround) roomyGrounds_.push_back(g);
}

void PhysicsSystem::attachOrphans() {
    while (!orphans_.empty()) {
        Collider2D* c = orphans_.back();
        orphans_.pop_back();
        c->state_->orphaned = false;
        attach(*c, nearestBody(*c));
    }
}

void PhysicsSystem::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return;
    auto set = [ignore](Collider2D& self, uint32_t other) {
        auto& list = self.state_->ignoring;
        auto it = std::find(list.begin(), list.end(), other);
        if (ignore && it == list.end()) list.push_back(other);
        if (!ignore && it != list.end()) list.erase(it);
    };
    uint32_t ida = a.id(), idb = b.id();
    if (collisionIgnored(a, b) == ignore) return;
    set(a, idb);
    set(b, ida);
    // Existing contacts are dropped (or new ones found) in the next step.
    for (b2Fixture* f : a.state_->fixtures) f->Refilter();
}

bool PhysicsSystem::collisionIgnored(const Collider2D& a, const Collider2D& b) const {
    const auto& la = a.state_->ignoring;
    if (la.empty() || b.state_->ignoring.empty()) return false;
    return std::find(la.begin(), la.end(), b.id()) != la.end();
}

// ---- tear-downs ----

// Box2D keeps every proxy made or moved since its last pair update in a list, and each proxy it
// removes is looked for through the whole list (what is taken out stays as a blank): a level torn
// down before its first step cost the square of its colliders, and loads and unloads without a
// step in between grew the list further. When every proxy of the world is about to go, the pairs
// they would form are never wanted, so the list is emptied first.
void PhysicsSystem::tearingDown(std::span<GameObject* const> trees) {
    // A step leaves the list empty, and the few proxies that only moved since cost little.
    const int32 proxies = world_->GetProxyCount();
    if (!fixturesSinceStep_ || proxies == 0) return;
    int doomed = 0;
    for (const GameObject* tree : trees) doomed += proxiesIn(*tree);
    // A proxy that stays could form a pair with one made later, and its pairs would then come in
    // another order than the next step finds them: with any left, nothing is done differently.
    if (doomed != proxies) return;
    dropPendingPairs();
    ++wholeTearDowns_;
}

int PhysicsSystem::proxiesIn(const GameObject& tree) const {
    int n = 0;
    for (const auto& c : tree.components())
        if (auto* collider = componentCast<Collider2D>(c.get()); collider && collider->state_->system == this)
            for (const b2Fixture* f : collider->state_->fixtures)
                if (f->GetBody()->IsEnabled()) n += f->GetShape()->GetChildCount(); // a proxy a child
    for (const auto& child : tree.children()) n += proxiesIn(*child);
    return n;
}

// What a pair update that keeps no pair leaves behind, without its queries: it makes no contact
// and calls nothing back (neither the filter nor the listener), leaves the tree and its proxy ids as
// they were, and only empties the list of proxies waiting for one. Proxies made while the tree goes
// (debris made by a destroy callback) are listed after it, just as they would follow the blanks, so
// the next step pairs them as ever.
void PhysicsSystem::dropPendingPairs() {
    // Box2D hands out its contact manager only as const, but the world, and the manager in it, are
    // ours and not const: changing the broad phase through it is sound.
    auto& broadPhase = const_cast<b2BroadPhase&>(world_->GetContactManager().m_broadPhase);
    DropPendingPairs drop;
    broadPhase.UpdatePairs(&drop);
}

// ---- joints ----

void PhysicsSystem::addJoint(Joint2D& j) {
    auto& s = *j.state_;
    if (s.system) return;
    s.system = this;
    joints_.push_back(&j);
    if (!makeJoint(j)) {
        s.waiting = true;
        waitingJoints_.push_back(&j);
    }
}

void PhysicsSystem::removeJoint(Joint2D& j) {
    auto& s = *j.state_;
    if (s.system != this) return;
    if (s.joint) world_->DestroyJoint(s.joint);
    s.joint = nullptr;
    if (s.waiting) eraseValue(waitingJoints_, &j);
    s.waiting = false;
    eraseValue(joints_, &j);
    s.system = nullptr;
}

void PhysicsSystem::remakeJoint(Joint2D& j) {
    auto& s = *j.state_;
    if (s.system != this) return;
    if (s.joint) world_->DestroyJoint(s.joint);
    s.joint = nullptr;
    if (!makeJoint(j) && !s.waiting) {
        s.waiting = true;
        waitingJoints_.push_back(&j);
    }
}

void PhysicsSystem::jointLost(Joint2D& j) {
    auto& s = *j.state_;
    s.joint = nullptr;
    if (!s.waiting) {
        s.waiting = true;
        waitingJoints_.push_back(&j);
    }
}

bool PhysicsSystem::makeJoint(Joint2D& j) {
    auto& s = *j.state_;
    RigidBody2D* own = j.gameObject().getComponent<RigidBody2D>();
    if (!own) {
        if (!s.warned) Log::error(j.type().name() + " on '" + j.gameObject().path() + "' needs a RigidBody2D on its object.");
        s.warned = true;
        return false;
    }
    RigidBody2D* other = j.connectedBody_.get();
    if (other) s.hadConnectedBody = true;
    if (!other && s.hadConnectedBody) return false; // its connected body was destroyed
    if (!registered(own) || (other && !registered(other))) return false;
    if (other == own) {
        if (!s.warned) Log::error(j.type().name() + " on '" + j.gameObject().path() + "' is connected to its own body.");
        s.warned = true;
        return false;
    }
    // Anchors are placed from the bodies' poses: take in what code has moved since the last step.
    for (RigidBody2D* rb : {own, other})
        if (rb && rb->state_->watch.changed()) pushTransform(*rb);
    b2Body* a = own->state_->body;
    b2Body* b = other ? other->state_->body : anchor_;
    JointFrame frame;
    frame.own = a;
    frame.connected = b;
    frame.ownAnchor = own->state_->shapeFrame.apply(j.anchor_);
    if (j.autoConfigure_) {
        b2Vec2 world = a->GetWorldPoint(engine::toB2(frame.ownAnchor));
        frame.connectedAnchor = fromB2(b->GetLocalPoint(world));
        j.connectedAnchor_ = other ? other->state_->shapeFrame.inverse().apply(frame.connectedAnchor) : fromB2(world);
    } else {
        frame.connectedAnchor = other ? other->state_->shapeFrame.apply(j.connectedAnchor_) : j.connectedAnchor_;
    }
    if (!s.referenceAngle) s.referenceAngle = b->GetAngle() - a->GetAngle();
    frame.referenceAngle = *s.referenceAngle;
    frame.collideConnected = j.enableCollision_;
    b2Joint* joint = j.create(*world_, frame);
    joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    s.joint = joint;
    return true;
}

void PhysicsSystem::remakeJointsOf(b2Body& body) {
    std::vector<Joint2D*> attached;
    for (b2JointEdge* e = body.GetJointList(); e; e = e->next)
        if (auto* j = reinterpret_cast<Joint2D*>(e->joint->GetUserData().pointer)) attached.push_back(j);
    for (Joint2D* j : attached) remakeJoint(*j);
}

void PhysicsSystem::makeWaitingJoints() {
    for (size_t i = 0; i < waitingJoints_.size();) {
        Joint2D* j = waitingJoints_[i];
        if (makeJoint(*j)) {
            j->state_->waiting = false;
            waitingJoints_.erase(waitingJoints_.begin() + long(i));
        } else {
            ++i;
        }
    }
}

// ---- queries ----

bool PhysicsSystem::accepts(const Collider2D& c, bool sensor, uint32_t layerMask) const {
    if (sensor && !settings_.queriesHitTriggers) return false;
    int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && (layerMask >> layer & 1u);
}

namespace {

struct RayCollector final : b2RayCastCallback {
    RayCollector(const PhysicsSystem& s, uint32_t mask, float len) : system(s), layerMask(mask), length(len) {}
    const PhysicsSystem& system;
    uint32_t layerMask;
    float length;
    std::vector<RaycastHit2D>* all = nullptr; // every hit; else only the nearest
    std::optional<RaycastHit2D> nearest;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!c || !system.accepts(*c, f->IsSensor(), layerMask)) return -1.f; // skip it, keep looking
        RaycastHit2D hit{c, fromB2(point), fromB2(normal), fraction * length, fraction};
        if (all) {
            all->push_back(hit);
            return 1.f;
        }
        nearest = hit;
        return fraction; // only nearer hits from now on
    }
};

// Follows the segment past triggers (they never shorten it) while keeping what is needed to know
// where a linecast that stops at triggers would have stopped: the nearest trigger and when it
// was met. Box2D reports the hits of one cast in a fixed order; `met` counts them.
struct SolidRayCollector final : b2RayCastCallback {
    SolidRayCollector(const PhysicsSystem& s, uint32_t mask, float len) : system(s), layerMask(mask), length(len) {}
    const PhysicsSystem& system;
    uint32_t layerMask;
    float length;
    int met = 0;
    std::optional<RaycastHit2D> last;  // the last solid hit reported: a linecast's answer
    std::optional<RaycastHit2D> first; // the earliest reported of the nearest: raycastAll's
    int lastMet = 0;
    float triggerFraction = std::numeric_limits<float>::infinity();
    int triggerMet = 0; // when the last trigger at triggerFraction was met; 0: none
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!c || !system.accepts(*c, f->IsSensor(), layerMask)) return -1.f;
        return report(*c, f->IsSensor(), point, normal, fraction);
    }
    float report(Collider2D& c, bool sensor, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        ++met;
        if (sensor) {
            if (fraction <= triggerFraction) {
                triggerFraction = fraction;
                triggerMet = met;
            }
            return -1.f;
        }
        const RaycastHit2D hit{&c, fromB2(point), fromB2(normal), fraction * length, fraction};
        if (!first || fraction < first->fraction) first = hit;
        last = hit;
        lastMet = met;
        return fraction;
    }
    std::optional<RaycastHit2D> result() const {
        if (!last) return std::nullopt;
        const bool stoppedAtTrigger = triggerMet > 0 && (triggerFraction < last->fraction ||
                                                         (triggerFraction == last->fraction && triggerMet > lastMet));
        return stoppedAtTrigger ? first : last;
    }
};

// The far end of a ray, or nothing for a ray Box2D cannot follow: it asserts on one without
// length and loses its way through non-finite numbers.
std::optional<Vec2> rayEnd(float length, Vec2 origin, Vec2 direction) {
    Vec2 to = origin + direction.normalized() * length;
    if (!(length > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(to.x) ||
        !std::isfinite(to.y) || origin == to)
        return std::nullopt;
    return to;
}

void cast(b2World& world, b2RayCastCallback& ray, float length, Vec2 origin, Vec2 direction) {
    if (auto to = rayEnd(length, origin, direction)) world.RayCast(&ray, engine::toB2(origin), engine::toB2(*to));
}

} // namespace

std::vector<RaycastHit2D> PhysicsSystem::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    attachOrphans();
    std::vector<RaycastHit2D> hits;
    RayCollector ray(*this, layerMask, std::min(distance, kLongestRay));
    ray.all = &hits;
    cast(*world_, ray, ray.length, origin, direction);
    // One hit per collider (its nearest), nearest first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.fraction < y.fraction; });
    std::vector<RaycastHit2D> out;
    for (const RaycastHit2D& h : hits)
        if (std::none_of(out.begin(), out.end(), [&](const RaycastHit2D& o) { return o.collider == h.collider; }))
            out.push_back(h);
    return out;
}

std::optional<RaycastHit2D> PhysicsSystem::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    attachOrphans();
    RayCollector ray(*this, layerMask, std::min(distance, kLongestRay));
    cast(*world_, ray, ray.length, origin, direction);
    return ray.nearest;
}

std::optional<RaycastHit2D> PhysicsSystem::linecast(Vec2 from, Vec2 to, uint32_t layerMask) {
    float length = Vec2::distance(from, to);
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    return raycast(from, (to - from) / length, length, layerMask);
}

std::optional<RaycastHit2D> PhysicsSystem::solidLinecast(Vec2 from, Vec2 to, uint32_t layerMask) {
    const float length = Vec2::distance(from, to);
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    attachOrphans();
    SolidRayCollector ray(*this, layerMask, std::min(length, kLongestRay));
    cast(*world_, ray, ray.length, from, (to - from) / length);
    return ray.result();
}

// Past this many colliders in the box (or as many as there are segments, when more), sorting
// them into a grid costs more than a walk down the tree for each segment.
constexpr size_t kMostCastCandidates = 64;
// Up to this many candidates, each segment goes over all of them: finding its cell costs more.
constexpr size_t kFewCastCandidates = 8;
// Cells along the grid's longer side at most; about as many cells as candidates, kept square.
constexpr int kGridSide = 64;

namespace {

// The cell of `count` along one axis that holds `v`. It never decreases as `v` grows (the ends
// take everything beyond them), so two boxes that meet always share a cell, wherever they lie.
// (Truncation is the floor here: what falls below the first cell is taken by it anyway.) Clamped
// as floats, without a branch; the first cell takes what is not a number (max(0, NaN) is 0).
int cellOf(float v, float origin, float cellsPerUnit, int count) {
    const float cell = (v - origin) * cellsPerUnit;
    return static_cast<int>(std::min(std::max(0.f, cell), float(count - 1)));
}

int cellsAlong(float side, float longest, int most) {
    if (!(side > 0) || !(longest < INFINITY)) return 1;
    return std::clamp(static_cast<int>(std::ceil(float(most) * (side / longest))), 1, most);
}

} // namespace

PhysicsSystem::SolidCaster PhysicsSystem::solidCaster(Vec2 lo, Vec2 hi, uint32_t layerMask, size_t segments) {
    attachOrphans();
    castCandidates_.clear();
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    struct Finder {
        PhysicsSystem& system;
        const b2BroadPhase& broadPhase;
        uint32_t layerMask;
        size_t most;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            Collider2D* c = colliderOf(proxy->fixture);
            if (c && system.accepts(*c, proxy->fixture->IsSensor(), layerMask))
                system.castCandidates_.push_back({proxy->fixture, proxy->childIndex, broadPhase.GetFatAABB(proxyId), c});
            return system.castCandidates_.size() <= most;
        }
    } finder{*this, broadPhase, layerMask, std::max(kMostCastCandidates, segments)};
    const bool finite = std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y);
    if (finite) {
        b2AABB box;
        box.lowerBound = engine::toB2(lo);
        box.upperBound = engine::toB2(hi);
        broadPhase.Query(&finder, box);
    }
    SolidCaster caster(*this, layerMask, !finite || castCandidates_.size() > finder.most);
    castEveryCandidate_.resize(castCandidates_.size());
    std::iota(castEveryCandidate_.begin(), castEveryCandidate_.end(), 0);
    castEveryReach_ = {};
    for (const CastCandidate& c : castCandidates_) castEveryReach_.add(fromB2(c.box.lowerBound), fromB2(c.box.upperBound));
    caster.binned_ = !caster.throughTree_ && castCandidates_.size() > kFewCastCandidates;
    if (caster.binned_) binCastCandidates(caster, lo, hi);
    return caster;
}

void PhysicsSystem::CastReach::add(Vec2 boxLo, Vec2 boxHi) {
    lo = {std::min(lo.x, boxLo.x), std::min(lo.y, boxLo.y)};
    hi = {std::max(hi.x, boxHi.x), std::max(hi.y, boxHi.y)};
}

void PhysicsSystem::binCastCandidates(SolidCaster& caster, Vec2 lo, Vec2 hi) {
    const Vec2 size = hi - lo;
    const float longest = std::max(size.x, size.y);
    const int most = std::clamp(static_cast<int>(std::ceil(std::sqrt(float(castCandidates_.size())))), 1, kGridSide);
    caster.origin_ = lo;
    caster.columns_ = cellsAlong(size.x, longest, most);
    caster.rows_ = cellsAlong(size.y, longest, most);
    caster.cellsPerUnit_ = {caster.columns_ > 1 ? float(caster.columns_) / size.x : 0.f,
                            caster.rows_ > 1 ? float(caster.rows_) / size.y : 0.f};
    // Counted into cell c + 2, summed, then filled through cell c + 1: each start moves up to its
    // cell's end, which is the next cell's start.
    const size_t cells = size_t(caster.columns_) * size_t(caster.rows_);
    auto& start = castCellStart_;
    start.assign(cells + 2, 0);
    castCellReach_.assign(cells, {});
    const auto eachCandidate = [&](auto&& visit) {
        for (size_t i = 0; i < castCandidates_.size(); ++i) {
            const b2AABB& box = castCandidates_[i].box;
            const SolidCaster::CellRange r = caster.cellsOf(fromB2(box.lowerBound), fromB2(box.upperBound));
            for (int y = std::max(r.y0 - 1, 0); y <= r.y1; ++y)
                for (int x = std::max(r.x0 - 1, 0); x <= r.x1; ++x) visit(int(i), y * caster.columns_ + x);
        }
    };
    eachCandidate([&](int, int cell) { ++start[size_t(cell) + 2]; });
    std::partial_sum(start.begin(), start.end(), start.begin());
    castCellItems_.resize(size_t(start.back()));
    eachCandidate([&](int i, int cell) {
        castCellItems_[size_t(start[size_t(cell) + 1]++)] = i;
        const b2AABB& box = castCandidates_[size_t(i)].box;
        castCellReach_[size_t(cell)].add(fromB2(box.lowerBound), fromB2(box.upperBound));
    });
}

// Inline, as are cellNear and candidatesOf: each particle's move asks them.
inline PhysicsSystem::SolidCaster::CellRange PhysicsSystem::SolidCaster::cellsOf(Vec2 lo, Vec2 hi) const {
    return {cellOf(lo.x, origin_.x, cellsPerUnit_.x, columns_), cellOf(lo.y, origin_.y, cellsPerUnit_.y, rows_),
            cellOf(hi.x, origin_.x, cellsPerUnit_.x, columns_), cellOf(hi.y, origin_.y, cellsPerUnit_.y, rows_)};
}

// Each candidate is listed in the cells its box meets and in those one step left of and below
// them. A box that meets it and reaches over at most two cells each way has its lowest corner in
// one of those (the candidate's lowest cell is at most the box's highest, which is at most one
// past its lowest), so that corner's cell lists it, once and in the tree's order. Longer segments
// go over every candidate.
inline int PhysicsSystem::SolidCaster::cellNear(Vec2 lo, Vec2 hi) const {
    if (!binned_) return -1;
    const CellRange r = cellsOf(lo, hi);
    if (r.x1 - r.x0 > 1 || r.y1 - r.y0 > 1) return -1;
    return r.y0 * columns_ + r.x0;
}

inline std::span<const int> PhysicsSystem::SolidCaster::candidatesOf(int cell) const {
    if (cell < 0) return system_->castEveryCandidate_;
    const std::vector<int>& start = system_->castCellStart_;
    return {system_->castCellItems_.data() + start[size_t(cell)], system_->castCellItems_.data() + start[size_t(cell) + 1]};
}

// The segment cast below runs from `from` to a point the rounding of its length and direction
// may move a few float steps off `to`; the box around both ends with far more than that to spare
// holds it. A candidate whose box misses that box is left out below, so with none left there is
// nothing to hit — which is what most particle moves find, spared the square roots. Most of them
// miss the box around all of their cell's candidates too, and are told so by that one test.
[[gnu::always_inline]] inline bool PhysicsSystem::SolidCaster::mayHitInline(Vec2 from, Vec2 to) const {
    const float spare = 1e-5f * (std::fabs(from.x) + std::fabs(from.y) + std::fabs(to.x) + std::fabs(to.y));
    const Vec2 lo{std::min(from.x, to.x) - spare, std::min(from.y, to.y) - spare};
    const Vec2 hi{std::max(from.x, to.x) + spare, std::max(from.y, to.y) + spare};
    const int cell = cellNear(lo, hi);
    if ((cell < 0 ? system_->castEveryReach_ : system_->castCellReach_[size_t(cell)]).misses(lo, hi)) return false;
    for (int i : candidatesOf(cell)) {
        const b2AABB& box = system_->castCandidates_[size_t(i)].box;
        if (!(box.lowerBound.x > hi.x || box.lowerBound.y > hi.y || lo.x > box.upperBound.x || lo.y > box.upperBound.y))
            return true;
    }
    return false;
}

// Through mayHitEach, so that the test is written out once, inside its loop.
bool PhysicsSystem::SolidCaster::mayHit(Vec2 from, Vec2 to) const {
    uint8_t may = 0;
    mayHitEach(&from.x, &from.y, &to.x, &to.y, 1, &may);
    return may != 0;
}

// One call for a run: the grid's numbers stay at hand from one segment to the next.
void PhysicsSystem::SolidCaster::mayHitEach(const float* fromX, const float* fromY, const float* toX, const float* toY,
                                             size_t count, uint8_t* out) const {
    if (throughTree_) {
        std::fill_n(out, count, uint8_t{1});
        return;
    }
    for (size_t i = 0; i < count; ++i) out[i] = mayHitInline({fromX[i], fromY[i]}, {toX[i], toY[i]});
}

// b2World::RayCast over a list in the tree's order: the tree only skips boxes the segment (cut
// at the nearest hit so far) misses, and a fixture outside its box is never hit, so testing the
// listed ones whose box meets the segment reports the same hits in the same order. The grid
// only leaves out candidates whose box misses the segment's.
std::optional<RaycastHit2D> PhysicsSystem::SolidCaster::castNear(Vec2 from, Vec2 to) const {
    const float length = Vec2::distance(from, to);
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    SolidRayCollector ray(*system_, layerMask_, std::min(length, kLongestRay));
    const auto end = rayEnd(ray.length, from, (to - from) / length);
    if (!end) return std::nullopt;
    b2RayCastInput input;
    input.p1 = engine::toB2(from);
    input.p2 = engine::toB2(*end);
    input.maxFraction = 1.0f;
    const b2Vec2 lo = b2Min(input.p1, input.p2), hi = b2Max(input.p1, input.p2);
    for (int i : candidatesOf(cellNear(fromB2(lo), fromB2(hi)))) {
        const CastCandidate& c = system_->castCandidates_[size_t(i)];
        if (c.box.lowerBound.x > hi.x || c.box.lowerBound.y > hi.y || lo.x > c.box.upperBound.x || lo.y > c.box.upperBound.y)
            continue;
        b2RayCastOutput output;
        if (!c.fixture->RayCast(&output, input, c.child)) continue;
        const float fraction = output.fraction;
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        const float value = ray.report(*c.collider, c.fixture->IsSensor(), point, output.normal, fraction);
        if (value == 0.0f) break;
        if (value > 0.0f) input.maxFraction = value;
    }
    return ray.result();
}

namespace {

struct AreaCollector final : b2QueryCallback {
    std::function<bool(b2Fixture*)> visit;
    bool ReportFixture(b2Fixture* f) override { return visit(f); }
};

} // namespace

Collider2D* PhysicsSystem::overlapPoint(Vec2 point, uint32_t layerMask) {
    attachOrphans();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    b2Vec2 p = engine::toB2(point);
    Collider2D* best = nullptr;
    float bestZ = 0;
    AreaCollector query;
    query.visit = [&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (!c || c == best || !accepts(*c, f->IsSensor(), layerMask) || !f->TestPoint(p)) return true;
        // Several hold the point: the nearest to the camera (lowest z) wins.
        float z = c->transform().position().z;
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
        return true;
    };
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&query, box);
    return best;
}

std::vector<Collider2D*> PhysicsSystem::overlapArea(Vec2 a, Vec2 b, uint32_t layerMask) {
    attachOrphans();
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return {};
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    b2PolygonShape area;
    area.SetAsBox(std::max((hi.x - lo.x) * 0.5f, 1e-5f), std::max((hi.y - lo.y) * 0.5f, 1e-5f),
                  engine::toB2((lo + hi) * 0.5f), 0.f);
    area.m_radius = 0;
    b2Transform identity;
    identity.SetIdentity();
    std::vector<Collider2D*> out;
    std::vector<const b2Fixture*> seen;
    AreaCollector query;
    query.visit = [&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (!c || std::find(seen.begin(), seen.end(), f) != seen.end()) return true;
        seen.push_back(f);
        if (std::find(out.begin(), out.end(), c) != out.end() || !accepts(*c, f->IsSensor(), layerMask)) return true;
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child)
            if (b2TestOverlap(shape, child, &area, 0, f->GetBody()->GetTransform(), identity)) {
                out.push_back(c);
                break;
            }
        return true;
    };
    b2AABB box;
    box.lowerBound = engine::toB2(lo);
    box.upperBound = engine::toB2(hi);
    world_->QueryAABB(&query, box);
    return out;
}

} // namespace engine
