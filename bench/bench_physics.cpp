// The physics bridge's cost: a level-sized world stepped through the engine (objects with
// components, a PhysicsSystem, transforms kept in step both ways) beside the very same world
// built and stepped with Box2D directly. Both are made from one description, in the same order,
// so they simulate identically (checked at the end); the figure is engine time / Box2D time.

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace engine;

namespace {

constexpr float kDt = 0.02f;
constexpr int kWarmUp = 100;   // steps before timing: everything has fallen into place
constexpr int kTimed = 1500;   // timed steps per world
// Must divide kTimed: 1500 / 50 gives 30 blocks a side. With a remainder the block loop would run
// past kTimed, while the per-step counters still divide by it.
constexpr int kBlock = 50;     // the ratio run alternates blocks of this many steps

// ---- the level, as data ----

enum class Shape { Box, Circle, Polygon };
struct BodySpec {
    Shape shape;
    Vec2 at;
    Vec2 size;                  // box size; circle: x is the radius
    std::vector<Vec2> corners;  // polygon, convex, at most 8
    BodyType2D type = BodyType2D::Dynamic;
    float angularVelocity = 0;  // degrees per second (kinematic paddles)
};
enum class JointKind { Hinge, Slider, Distance, Wheel };
// One record serves the four kinds, and a kind reads just the fields it needs: the limits go to
// hinges and sliders, axisDegrees to sliders, distance to ropes. The indices point into
// Level::bodies, so a body has to be added before a joint can name it.
struct JointSpec {
    JointKind kind;
    int own, connected;         // body indices; -1: the world
    Vec2 anchor;                // own local
    float motorSpeed = 0;       // degrees (or units) per second; 0: no motor
    float limitLow = 0, limitHigh = 0;
    bool limits = false;
    float axisDegrees = 0;      // slider axis
    float distance = 0;         // rope
};
// Both worlds are built by walking these lists from front to back. The order of the bodies is part
// of the data: joints refer to it by index, and poseHash depends on the order in which Box2D holds
// the bodies.
struct Level {
    std::vector<Vec2> groundLine;
    std::vector<BodySpec> bodies;
    std::vector<JointSpec> joints;
};

// Stays within 2.5 of zero, well inside the walls' span from -10 to 30. The bodies near the ground
// are placed by the same function, so they start above the line wherever it rises or dips.
float groundY(float x) { return std::sin(x * 0.1f) * 2.f + std::sin(x * 0.37f) * 0.5f; }

Level makeLevel() {
    Level L;
    for (int i = 0; i < 200; ++i) {
        // 200 points have 199 gaps between them, so the line runs from -100 at i = 0 to 100 at i =
        // 199, where the two walls stand.
        float x = -100.f + i * (200.f / 199.f);
        L.groundLine.push_back({x, groundY(x)});
    }
    auto body = [&](BodySpec b) {
        L.bodies.push_back(std::move(b));
        return int(L.bodies.size()) - 1;
    };
    // The vehicle: a chassis on two driven wheels.
    int chassis = body({Shape::Box, {-80, groundY(-80) + 2.f}, {3, 0.6f}});
    // The anchor lies 0.8 below the chassis centre, which is 2 above the ground; that is 1.2 above
    // it, the height of the wheel's centre. The joint therefore starts without any offset to pull
    // in.
    for (float dx : {-1.1f, 1.1f}) {
        int w = body({Shape::Circle, {-80 + dx, groundY(-80) + 1.2f}, {0.5f, 0}});
        L.joints.push_back({JointKind::Wheel, chassis, w, {dx, -0.8f}, -400});
    }
    // Six carts with two or three free wheels (13 wheel joints).
    for (int c = 0; c < 6; ++c) {
        float x = -60.f + c * 20.f;
        int cart = body({Shape::Box, {x, groundY(x) + 2.f}, {2.4f, 0.5f}});
        int wheels = c == 5 ? 3 : 2;
        for (int k = 0; k < wheels; ++k) {
            // Spreads the wheels evenly from -1 to 1: two wheels get -1 and 1, three get -1, 0 and
            // 1. It needs at least two wheels, since one would divide by zero.
            float dx = -1.f + 2.f * k / float(wheels - 1);
            int w = body({Shape::Circle, {x + dx, groundY(x) + 1.1f}, {0.35f, 0}});
            L.joints.push_back({JointKind::Wheel, cart, w, {dx, -0.7f}, c % 2 ? 200.f : 0.f});
        }
    }
    // Swinging arms on hinges to the world, with limits and motors on some.
    for (int i = 0; i < 15; ++i) {
        float x = -70.f + i * 10.f;
        // The arm is 2 long and centred at x + 1, so the local anchor (-1, 0) is its left end, at
        // (x, 14).
        int arm = body({Shape::Box, {x + 1, 14}, {2, 0.3f}});
        JointSpec j{JointKind::Hinge, arm, -1, {-1, 0}};
        if (i % 3 == 0) {
            j.limits = true;
            j.limitLow = -45;
            j.limitHigh = 45;
        }
        // Arms 0, 3, 6, 9 and 12 have limits and the even ones a motor, so arms 0, 6 and 12 have
        // both, and some, such as arm 1, swing freely.
        if (i % 2 == 0) j.motorSpeed = 60;
        L.joints.push_back(j);
    }
    // Sleds on sliders, driven back and forth between their limits.
    for (int i = 0; i < 15; ++i) {
        float x = -72.f + i * 10.f;
        int sled = body({Shape::Box, {x, 10}, {1, 0.5f}});
        // The values after the anchor are, in order, motor speed, lower limit, upper limit and the
        // limits switch. Neighbouring sleds are driven in opposite directions.
        JointSpec j{JointKind::Slider, sled, -1, {0, 0}, i % 2 ? 1.5f : -1.5f, -2, 2, true};
        j.axisDegrees = float(i * 12);
        L.joints.push_back(j);
    }
    // Weights on ropes.
    for (int i = 0; i < 15; ++i) {
        float x = -68.f + i * 10.f;
        int weight = body({Shape::Circle, {x + 1.5f, 18}, {0.3f, 0}});
        JointSpec j{JointKind::Distance, weight, -1, {0, 0}};
        // The world end is put where the weight starts, so the rope begins slack and the weight
        // can fall 2.5 before it is caught.
        j.distance = 2.5f;
        L.joints.push_back(j);
    }
    // Turning kinematic paddles that keep stirring the piles.
    for (int i = 0; i < 10; ++i) {
        float x = -45.f + i * 10.f;
        body({Shape::Box, {x, groundY(x) + 2.5f}, {3, 0.3f}, {}, BodyType2D::Kinematic, i % 2 ? 45.f : -45.f});
    }
    // Piles of loose boxes, balls and polygons up to 300 bodies.
    const std::vector<Vec2> hexagon = {{0.4f, 0}, {0.2f, 0.35f}, {-0.2f, 0.35f}, {-0.4f, 0}, {-0.2f, -0.35f}, {0.2f, -0.35f}};
    const std::vector<Vec2> wedge = {{-0.5f, -0.3f}, {0.5f, -0.3f}, {0.1f, 0.4f}};
    // The bodies above come to 77 (3 for the vehicle, 19 for the carts, 45 hanging or sliding, 10
    // paddles), so this adds 223. Adding a body further up means one loose body fewer here, and
    // the total stays at 300.
    for (int i = 0; L.bodies.size() < 300; ++i) {
        float x = -50.f + (i % 46) * 2.2f;
        // A layer holds 46 bodies, 2.2 apart, and the next starts 1.3 higher: body 50 is in column
        // 4 of the second layer. As 46 % 4 is 2, a body has another kind of shape than the one
        // below it.
        float y = groundY(x) + 3.5f + (i / 46) * 1.3f;
        switch (i % 4) {
        case 0: body({Shape::Box, {x, y}, {0.8f, 0.6f}}); break;
        case 1: body({Shape::Circle, {x, y}, {0.4f, 0}}); break;
        case 2: body({Shape::Polygon, {x, y}, {}, hexagon}); break;
        default: body({Shape::Polygon, {x, y}, {}, wedge}); break;
        }
    }
    return L;
}

// A thousand boxes at rest: stacks of five along a flat ground, asleep once they have settled.
Level makeRestingLevel() {
    Level L;
    for (int i = 0; i < 200; ++i) L.groundLine.push_back({-100.f + i * (200.f / 199.f), 0});
    for (int i = 0; i < 1000; ++i) {
        // The integer division gives five boxes in a row the same x. Stacks are 0.99 apart and
        // boxes 0.8 wide, which leaves a gap of 0.19, so neighbouring stacks do not lean on each
        // other.
        const float x = -99.f + float(i / 5) * 0.99f;
        // The centres are at 0.3, 0.9, 1.5, 2.1 and 2.7. With boxes 0.6 high the lowest touches
        // the ground and the others touch the one below, so there is hardly any fall to settle.
        L.bodies.push_back({Shape::Box, {x, 0.3f + float(i % 5) * 0.6f}, {0.8f, 0.6f}});
    }
    return L;
}

// ---- the level through the engine ----

struct EngineWorld {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    PhysicsSystem* physics = nullptr;
    std::vector<RigidBody2D*> bodies;

    explicit EngineWorld(const Level& L) {
        Log::setConsoleEnabled(false);
        // The name depends on the process alone, so two of these worlds must not be alive at once:
        // they would share the folder, and the first to go would delete it.
        dir = std::filesystem::temp_directory_path() / ("bench-physics-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        EngineConfig c;
        c.assetsDir = dir;
        c.prefsFile = dir / "prefs.json";
        engine = std::make_unique<Engine>(c);
        physics = static_cast<PhysicsSystem*>(&engine->addSubsystem(std::make_unique<PhysicsSystem>(*engine)));
        World& w = engine->world();
        GameObject& ground = w.createObject("Ground");
        ground.setActive(false);
        ground.addComponent<EdgeCollider2D>().setPoints(L.groundLine);
        ground.setActive(true);
        for (float x : {-100.f, 100.f}) {
            GameObject& wall = w.createObject("Wall");
            wall.setActive(false);
            // Centred at height 10 and 40 high, the wall reaches from -10 to 30, the same corners
            // that RawWorld writes out.
            wall.transform().setPosition({x, 10, 0});
            wall.addComponent<BoxCollider2D>().setSize({1, 40});
            wall.setActive(true);
        }
        // Objects are made inactive and switched on once complete, as a scene file is loaded, so each
        // body and shape is made once.
        for (const BodySpec& b : L.bodies) {
            GameObject& o = w.createObject("Body");
            o.setActive(false);
            o.transform().setPosition({b.at.x, b.at.y, 0});
            auto& rb = o.addComponent<RigidBody2D>();
            rb.setBodyType(b.type);
            rb.setAngularVelocity(b.angularVelocity);
            switch (b.shape) {
            case Shape::Box: o.addComponent<BoxCollider2D>().setSize(b.size); break;
            case Shape::Circle: o.addComponent<CircleCollider2D>().setRadius(b.size.x); break;
            case Shape::Polygon: o.addComponent<PolygonCollider2D>().setPath(0, b.corners); break;
            }
            // Pushed in the order of L.bodies, so the indices in a JointSpec find the right body
            // here.
            bodies.push_back(&rb);
        }
        // A second pass, because a joint may connect to a body that comes later in the list than
        // its own, as the chassis does to its wheels.
        for (const JointSpec& j : L.joints) {
            GameObject& o = bodies[size_t(j.own)]->gameObject();
            RigidBody2D* other = j.connected >= 0 ? bodies[size_t(j.connected)] : nullptr;
            Joint2D* joint = nullptr;
            switch (j.kind) {
            case JointKind::Hinge: {
                auto& h = o.addComponent<HingeJoint2D>();
                h.setLimits(j.limitLow, j.limitHigh);
                h.setUseLimits(j.limits);
                h.setMotorSpeed(j.motorSpeed);
                h.setMaxMotorTorque(50);
                h.setUseMotor(j.motorSpeed != 0);
                joint = &h;
                break;
            }
            case JointKind::Slider: {
                auto& s = o.addComponent<SliderJoint2D>();
                s.setAngle(j.axisDegrees);
                s.setLimits(j.limitLow, j.limitHigh);
                s.setUseLimits(j.limits);
                s.setMotorSpeed(j.motorSpeed);
                s.setMaxMotorForce(100);
                // On even at speed 0, where a motor acts as a brake. The other motors here are on
                // just for a speed other than 0; RawWorld follows the same rule for each kind.
                s.setUseMotor(true);
                joint = &s;
                break;
            }
            case JointKind::Distance: {
                auto& d = o.addComponent<DistanceJoint2D>();
                d.setDistance(j.distance);
                // Makes the distance an upper bound, so the joint acts as a rope. RawWorld gets
                // this from a minimum length of 0.
                d.setMaxDistanceOnly(true);
                joint = &d;
                break;
            }
            case JointKind::Wheel: {
                // Suspension and axis are not set here, so the component's own defaults apply.
                // RawWorld has to spell out the same values.
                auto& wj = o.addComponent<WheelJoint2D>();
                wj.setMotorSpeed(j.motorSpeed);
                wj.setMaxMotorTorque(40);
                wj.setUseMotor(j.motorSpeed != 0);
                joint = &wj;
                break;
            }
            }
            // The world ends hang at the anchor's place; the anchors meet where they are now.
            joint->setAnchor(j.anchor);
            if (other) joint->setConnectedBody(other);
        }
        for (RigidBody2D* rb : bodies) rb->gameObject().setActive(true);
    }
    ~EngineWorld() {
        // The engine goes first, while the folder it was configured with still exists.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    // Calls the physics system directly and not Engine::frame, so other subsystems and the frame's
    // dispatch stay out of the measured time.
    void step() { physics->step(kDt); }
    b2World& box2d() { return physics->box2dWorld(); }
};

// ---- the same level with Box2D alone ----

struct RawWorld {
    b2World world{{0, -9.81f}};
    std::vector<b2Body*> bodies;

    // Gives the body a total mass spread evenly over its area. At density 1 the mass of a shape
    // equals its area, so the first loop adds up areas; a 0.8 by 0.6 box has 0.48 and gets density
    // 1 / 0.48, about 2.08. The body needs at least one shape with an area, or the division is by
    // zero.
    static void spreadMass(b2Body* b, float mass) {
        float area = 0;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2MassData md;
            f->GetShape()->ComputeMass(&md, 1.f);
            area += md.mass;
        }
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(mass / area);
        // SetDensity leaves the body's mass as it was; it takes this call to work it out again.
        b->ResetMassData();
    }

    explicit RawWorld(const Level& L) {
        b2BodyDef def;
        b2Body* ground = world.CreateBody(&def);
        // A static body without shapes that stands for the world in joints. It sits at the origin
        // unrotated, so its local points are world points.
        b2Body* anchor = world.CreateBody(&def);
        // Shared by all the fixtures below, with just the shape pointer changed. CreateFixture
        // copies the shape, which is why the local shapes may go out of scope afterwards.
        b2FixtureDef fd;
        fd.friction = 0.4f;
        fd.density = 1.f;
        {
            // Solid from both sides: the line out and back as one loop.
            std::vector<b2Vec2> loop;
            for (Vec2 p : L.groundLine) loop.push_back({p.x, p.y});
            // Walks back from point 198 to point 1, leaving out both ends: they are in the loop
            // already, and CreateLoop joins the last point to the first itself. 200 points out and
            // 198 back make 398.
            for (size_t i = L.groundLine.size() - 1; i-- > 1;) loop.push_back({L.groundLine[i].x, L.groundLine[i].y});
            b2ChainShape chain;
            chain.CreateLoop(loop.data(), int32(loop.size()));
            fd.shape = &chain;
            ground->CreateFixture(&fd);
        }
        for (float x : {-100.f, 100.f}) {
            b2PolygonShape box;
            b2Vec2 c[4] = {{x - 0.5f, -10}, {x + 0.5f, -10}, {x + 0.5f, 30}, {x - 0.5f, 30}};
            box.Set(c, 4);
            fd.shape = &box;
            ground->CreateFixture(&fd);
        }
        for (const BodySpec& s : L.bodies) {
            b2BodyDef bd;
            bd.type = s.type == BodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody;
            bd.position = {s.at.x, s.at.y};
            // Box2D takes radians, while the specs are in degrees.
            bd.angularVelocity = deg2rad(s.angularVelocity);
            bd.angularDamping = 0.05f;
            b2Body* b = world.CreateBody(&bd);
            switch (s.shape) {
            case Shape::Box: {
                b2PolygonShape box;
                // The spec holds full sizes and the corners are measured from the centre, hence
                // the half.
                Vec2 h = s.size * 0.5f;
                b2Vec2 c[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
                box.Set(c, 4);
                fd.shape = &box;
                b->CreateFixture(&fd);
                break;
            }
            case Shape::Circle: {
                b2CircleShape circle;
                circle.m_radius = s.size.x;
                fd.shape = &circle;
                b->CreateFixture(&fd);
                break;
            }
            case Shape::Polygon: {
                b2PolygonShape poly;
                std::vector<b2Vec2> c;
                for (Vec2 p : s.corners) c.push_back({p.x, p.y});
                poly.Set(c.data(), int32(c.size()));
                fd.shape = &poly;
                b->CreateFixture(&fd);
                break;
            }
            }
            // Kinematic bodies are left out, as Box2D gives them no mass.
            if (bd.type == b2_dynamicBody) spreadMass(b, 1.f);
            bodies.push_back(b);
        }
        for (const JointSpec& j : L.joints) {
            b2Body* a = bodies[size_t(j.own)];
            b2Body* b = j.connected >= 0 ? bodies[size_t(j.connected)] : anchor;
            b2Vec2 la{j.anchor.x, j.anchor.y};
            // Takes the own anchor to world space and then into the other body, so both anchors
            // meet at the start. For the first arm, at (-69, 14), the anchor (-1, 0) lands on
            // (-70, 14). This relies on the bodies still being where the spec put them, before the
            // first step.
            b2Vec2 lb = b->GetLocalPoint(a->GetWorldPoint(la));
            switch (j.kind) {
            case JointKind::Hinge: {
                b2RevoluteJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = la;
                d.localAnchorB = lb;
                d.enableLimit = j.limits;
                d.lowerAngle = deg2rad(j.limitLow);
                d.upperAngle = deg2rad(j.limitHigh);
                d.enableMotor = j.motorSpeed != 0;
                d.motorSpeed = deg2rad(j.motorSpeed);
                d.maxMotorTorque = 50;
                world.CreateJoint(&d);
                break;
            }
            case JointKind::Slider: {
                b2PrismaticJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = la;
                d.localAnchorB = lb;
                // The axis is a unit vector in the sled's own space: sled 5 has 60 degrees, which
                // gives about (0.5, 0.87).
                d.localAxisA = {std::cos(deg2rad(j.axisDegrees)), std::sin(deg2rad(j.axisDegrees))};
                d.enableLimit = j.limits;
                d.lowerTranslation = j.limitLow;
                d.upperTranslation = j.limitHigh;
                d.enableMotor = true;
                // Not converted, unlike the hinge and wheel speeds: a slider's speed is in units
                // per second.
                d.motorSpeed = j.motorSpeed;
                d.maxMotorForce = 100;
                world.CreateJoint(&d);
                break;
            }
            case JointKind::Distance: {
                b2DistanceJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = la;
                d.localAnchorB = lb;
                d.length = j.distance;
                // With the minimum below the maximum and no stiffness set, the joint does nothing
                // until the weight is 2.5 away, and then holds it there.
                d.minLength = 0;
                d.maxLength = j.distance;
                world.CreateJoint(&d);
                break;
            }
            case JointKind::Wheel: {
                b2WheelJointDef d;
                d.bodyA = a;
                d.bodyB = b;
                d.localAnchorA = la;
                d.localAnchorB = lb;
                // In float the cosine of 90 degrees is not exactly 0. Writing {0, 1} instead would
                // change the last bits, and poseHash compares bits.
                d.localAxisA = {std::cos(deg2rad(90.f)), std::sin(deg2rad(90.f))};
                d.enableMotor = j.motorSpeed != 0;
                d.motorSpeed = deg2rad(j.motorSpeed);
                d.maxMotorTorque = 40;
                auto* joint = static_cast<b2WheelJoint*>(world.CreateJoint(&d));
                float stiffness, damping;
                // Turns 2 Hz and a damping ratio of 0.7 into stiffness and damping from the masses
                // of both bodies, so spreadMass must have run before. Two masses of 1 act as 0.5,
                // which gives a stiffness of about 79 and a damping of about 8.8.
                b2LinearStiffness(stiffness, damping, 2.f, 0.7f, a, b);
                joint->SetStiffness(stiffness);
                joint->SetDamping(damping);
                break;
            }
            }
        }
    }
    void step() { world.Step(kDt, 8, 3); }
};

const Level& level() {
    static const Level L = makeLevel();
    return L;
}

const Level& restingLevel() {
    static const Level L = makeRestingLevel();
    return L;
}

// Folds position and angle of each body into one number, in list order. It works on the raw bits
// of the floats, so the smallest difference in rounding shows, and so would the same poses in
// another order.
uint64_t poseHash(b2World& w) {
    uint64_t h = 1469598103934665603ull;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
        float v[3] = {b->GetPosition().x, b->GetPosition().y, b->GetAngle()};
        for (float f : v) {
            uint32_t bits;
            std::memcpy(&bits, &f, 4);
            h = (h ^ bits) * 1099511628211ull;
        }
    }
    return h;
}

// A value of 0 means that the benchmark did not run, for instance because a filter left it out;
// main then prints nothing for it.
struct Ratio {
    double value = 0;
    bool same = false;
};
Ratio g_moving, g_resting;

void BM_EngineStep(benchmark::State& state) {
    EngineWorld w(level());
    for (int i = 0; i < kWarmUp; ++i) w.step();
    for (auto _ : state) w.step();
    state.counters["bodies"] = double(w.physics->bodyCount());
}
// The fixed count makes this and BM_Box2DStep time the same stretch of the simulation, steps 101
// to 1600. Left to choose, the library could give them different counts and so different scenes to
// solve.
BENCHMARK(BM_EngineStep)->Iterations(kTimed)->Unit(benchmark::kMicrosecond);

void BM_Box2DStep(benchmark::State& state) {
    RawWorld w(level());
    for (int i = 0; i < kWarmUp; ++i) w.step();
    for (auto _ : state) w.step();
}
BENCHMARK(BM_Box2DStep)->Iterations(kTimed)->Unit(benchmark::kMicrosecond);

// Both worlds side by side, in alternating blocks of steps, so both see the same machine state.
void stepRatio(benchmark::State& state, const Level& L, int warmUp, Ratio& out) {
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // Building and warming up fall inside the benchmark's own timing, so the time it reports
        // is not the cost of stepping. The ratio comes from the clock readings around the blocks.
        EngineWorld e(L);
        RawWorld r(L);
        for (int i = 0; i < warmUp; ++i) {
            e.step();
            r.step();
        }
        clock::duration engineTime{}, rawTime{};
        for (int done = 0; done < kTimed; done += kBlock) {
            auto t0 = clock::now();
            for (int i = 0; i < kBlock; ++i) e.step();
            auto t1 = clock::now();
            for (int i = 0; i < kBlock; ++i) r.step();
            auto t2 = clock::now();
            engineTime += t1 - t0;
            rawTime += t2 - t1;
        }
        // The ratio of the two sums, not the mean of the blocks' ratios, so a slow block weighs by
        // its length.
        out.value = double(engineTime.count()) / double(rawTime.count());
        // Compared after both worlds have taken the same number of steps, warm-up included, and
        // outside the timed blocks.
        out.same = poseHash(e.box2d()) == poseHash(r.world);
        state.counters["engine_us_per_step"] = std::chrono::duration<double, std::micro>(engineTime).count() / kTimed;
        state.counters["box2d_us_per_step"] = std::chrono::duration<double, std::micro>(rawTime).count() / kTimed;
        state.counters["ratio"] = out.value;
        state.counters["same_world"] = out.same ? 1 : 0;
    }
}

void BM_StepRatio(benchmark::State& state) { stepRatio(state, level(), kWarmUp, g_moving); }
BENCHMARK(BM_StepRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

// The stacks settle and fall asleep within the warm-up; Box2D then skips them, and so should we.
void BM_RestingStepRatio(benchmark::State& state) {
    stepRatio(state, restingLevel(), 400, g_resting);
    int awake = 0;
    // The timed worlds are gone once stepRatio returns, so a fresh one repeats the 400 steps of
    // the warm-up to see what state the timing began in. It also needs the folder name to be free
    // again.
    EngineWorld e(restingLevel());
    for (int i = 0; i < 400; ++i) e.step();
    // The condition adds 1 for a dynamic body that is awake and 0 otherwise; the ground and the
    // walls do not count.
    for (b2Body* b = e.box2d().GetBodyList(); b; b = b->GetNext()) awake += b->GetType() == b2_dynamicBody && b->IsAwake();
    state.counters["awake_after_warm_up"] = awake;
    if (awake > 0) state.SkipWithError("the stacks did not come to rest");
}
BENCHMARK(BM_RestingStepRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// The figures are printed after the run from what the ratio benchmarks left in g_moving and
// g_resting. Worlds that differ bring a warning, and the figure and the exit code stay as they
// are.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Ratio* r : {&g_moving, &g_resting})
        if (r->value > 0 && !r->same) std::printf("warning: the engine's world and the Box2D world did not simulate alike\n");
    if (g_moving.value > 0) std::printf("physics_step_ratio %.3f target 1.15\n", g_moving.value);
    if (g_resting.value > 0) std::printf("resting_step_ratio %.3f target 1.15\n", g_resting.value);
    return 0;
}
