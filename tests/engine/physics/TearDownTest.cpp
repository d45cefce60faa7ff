// Tearing many colliders down at once (a scene unloaded, a frame's destroys), before or after a
// step: Box2D ends where it would have ended had the physics not been told the tear-down was
// coming, bodies, contacts, the broad phase's order and what the listeners hear alike, whether
// the tear-down takes every collider of the world or leaves some.

#include "PhysicsFixture.h"

#include "engine/physics/CollisionListener.h"
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

std::vector<std::string>* g_heard = nullptr; // where the current run's listeners write

struct Ear : Component, CollisionListener {
    void note(const std::string& what, const std::string& other) {
        if (g_heard) g_heard->push_back(gameObject().name() + " " + what + " " + other);
    }
    static std::string nameOf(const Collision2D& c) { return c.otherObject ? c.otherObject->name() : "(gone)"; }
    void onCollisionEnter(const Collision2D& c) override { note("enter", nameOf(c)); }
    void onCollisionExit(const Collision2D& c) override { note("exit", nameOf(c)); }
    void onTriggerEnter(Collider2D& o) override { note("triggerEnter", o.gameObject().name()); }
    void onTriggerExit(Collider2D& o) override { note("triggerExit", o.gameObject().name()); }
};

// Leaves a falling crate where its object was when it goes.
struct Debris : Component {
    void onDestroyed() override {
        GameObject& d = gameObject().world().createObject("Debris");
        d.transform().setPosition(transform().position());
        d.addComponent<RigidBody2D>();
        d.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
        d.addComponent<Ear>();
    }
};

std::string nameOf(b2Fixture* f) {
    const auto* c = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer);
    return c ? c->gameObject().name() : "?";
}

class TearDown : public PhysicsFixture {
public:
    using PhysicsFixture::ground;
    using PhysicsFixture::object;
    using PhysicsFixture::steps;
    using PhysicsFixture::world;

    // Everything of Box2D a later step or query depends on, to the bit: the bodies in their
    // order with their poses, speeds and fixtures, the contacts in their order, and the order in
    // which the broad phase's tree reports the proxies.
    std::string box2dState() {
        b2World& w = physics->box2dWorld();
        std::ostringstream out;
        out << std::hexfloat << "proxies " << w.GetProxyCount() << ", contacts " << w.GetContactCount() << "\n";
        for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
            out << "body " << int(b->GetType()) << (b->IsAwake() ? " awake" : " asleep") << " at "
                << b->GetPosition().x << "," << b->GetPosition().y << " " << b->GetAngle() << " v "
                << b->GetLinearVelocity().x << "," << b->GetLinearVelocity().y << ":";
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) out << " " << nameOf(f);
            out << "\n";
        }
        for (b2Contact* c = w.GetContactList(); c; c = c->GetNext())
            out << "contact " << nameOf(c->GetFixtureA()) << "-" << nameOf(c->GetFixtureB())
                << (c->IsTouching() ? " touching " : " apart ") << c->GetManifold()->pointCount << "\n";
        struct Lister final : b2QueryCallback {
            std::ostringstream* out;
            bool ReportFixture(b2Fixture* f) override {
                *out << " " << nameOf(f);
                return true;
            }
        } lister;
        lister.out = &out;
        b2AABB all;
        all.lowerBound = {-1000, -1000};
        all.upperBound = {1000, 1000};
        out << "tree:";
        w.QueryAABB(&lister, all);
        return out.str();
    }

    GameObject& prop(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = object(name, at, parent);
        o.addComponent<BoxCollider2D>();
        return o;
    }
    GameObject& crate(const std::string& name, Vec2 at) {
        GameObject& o = dynamicBox(name, at);
        o.addComponent<Ear>();
        return o;
    }
    GameObject& kept(GameObject& o) {
        world().dontDestroyOnLoad(o);
        return o;
    }
};

struct Case {
    const char* what;
    bool takesEverything; // every collider of the world goes with the tear-down
    std::function<void(TearDown&)> build;
    std::function<void(TearDown&)> tearDown;
};

void unload(TearDown& t) { t.world().unloadScene(); }

// Crates overlapping one another and the ground, made in this frame: they have never been paired.
void pile(TearDown& t) {
    t.ground();
    for (int i = 0; i < 6; ++i) t.crate("Crate" + std::to_string(i), {float(i) * 0.8f, 0.4f});
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"a scene unloaded before its first step", true, [](TearDown& t) { pile(t); }, unload},
        {"a scene unloaded after a step", true,
         [](TearDown& t) {
             pile(t);
             t.steps(3);
             t.crate("Late", {2, 3});
         },
         unload},
        {"a scene unloaded, a kept crate resting on a kept ledge", false,
         [](TearDown& t) {
             t.kept(t.crate("Kept", {0, 3}));
             GameObject& ledge = t.kept(t.object("Ledge", {0, 2.2f}));
             ledge.addComponent<BoxCollider2D>().setSize({3, 0.4f});
             pile(t);
         },
         unload},
        {"a scene unloaded, a kept crate inside the doomed pile", false,
         [](TearDown& t) {
             pile(t);
             t.kept(t.crate("Kept", {1.2f, 0.5f}));
         },
         unload},
        {"a scene unloaded whose crates leave debris as they go", true,
         [](TearDown& t) {
             pile(t);
             t.world().find("Crate2")->addComponent<Debris>();
         },
         unload},
        {"a scene unloaded, a kept trigger over the pile", false,
         [](TearDown& t) {
             pile(t);
             GameObject& zone = t.kept(t.object("Zone", {1, 0.5f}));
             zone.addComponent<BoxCollider2D>().setIsTrigger(true);
             zone.addComponent<Ear>();
             t.steps(1);
         },
         unload},
        {"a scene unloaded with its trigger over the pile", true,
         [](TearDown& t) {
             pile(t);
             GameObject& zone = t.object("Zone", {1, 0.5f});
             zone.addComponent<BoxCollider2D>().setIsTrigger(true);
             zone.addComponent<Ear>();
             t.steps(1);
             t.crate("Late", {1, 0.6f});
         },
         unload},
        {"a scene unloaded, a kept body not simulated", true,
         [](TearDown& t) {
             pile(t);
             GameObject& parked = t.kept(t.crate("Parked", {1, 0.5f}));
             parked.getComponent<RigidBody2D>()->setSimulated(false);
         },
         unload},
        {"every collider destroyed in the frame it was made", true,
         [](TearDown& t) {
             pile(t);
             t.prop("Post", {3, 1});
         },
         [](TearDown& t) {
             t.world().forEachObject(true, [&](GameObject& o) {
                 if (!o.parent()) t.world().destroy(&o);
                 return false;
             });
             t.world().flushDestroyed();
         }},
        {"every collider destroyed but one", false, [](TearDown& t) { pile(t); },
         [](TearDown& t) {
             for (int i = 0; i < 6; ++i)
                 if (i != 3) t.world().destroy(t.world().find("Crate" + std::to_string(i)));
             t.world().destroy(t.world().find("Ground"));
             t.world().flushDestroyed();
         }},
        // The child is marked on its own as well: counted again with its parent's tree, its two
        // colliders would make up for the survivors' two and the batch would seem to take them all,
        // and the crate made this frame would never be paired with the ground it stands on.
        {"a parent and its child both destroyed, a crate on the ground left", false,
         [](TearDown& t) {
             GameObject& parent = t.prop("Parent", {5, 0});
             GameObject& child = t.prop("Child", {5.5f, 0}, &parent);
             t.prop("Grandchild", {6, 0}, &child);
             t.ground();
             t.crate("Survivor", {0, 0.45f});
         },
         [](TearDown& t) {
             t.world().destroy(t.world().find("Parent/Child"));
             t.world().destroy(t.world().find("Parent"));
             t.world().flushDestroyed();
         }},
        {"destroyed crates leave debris behind", true,
         [](TearDown& t) {
             pile(t);
             t.world().find("Crate4")->addComponent<Debris>();
         },
         [](TearDown& t) {
             t.world().forEachObject(true, [&](GameObject& o) {
                 t.world().destroy(&o);
                 return false;
             });
             t.world().flushDestroyed();
         }},
    };
    return all;
}

class TearDowns : public TearDown, public ::testing::WithParamInterface<Case> {
protected:
    // The world and what the listeners heard just after the tear-down, then after each of the
    // steps that follow it, with a crate dropped onto what is left.
    std::vector<std::string> run(bool told) {
        std::vector<std::string> heard;
        g_heard = &heard;
        if (!told) world().removeTearDownListener(*physics);
        const Case& c = GetParam();
        c.build(*this);
        const size_t wholeBefore = physics->wholeTearDowns();
        c.tearDown(*this);
        if (told) {
            EXPECT_EQ(physics->wholeTearDowns() - wholeBefore, c.takesEverything ? 1u : 0u);
        }
        std::vector<std::string> states{box2dState()};
        crate("Dropped", {1, 1.5f});
        for (int i = 0; i < 4; ++i) {
            steps(1);
            states.push_back(box2dState());
        }
        for (const std::string& h : heard) states.push_back(h);
        g_heard = nullptr;
        return states;
    }
};

TEST_P(TearDowns, Box2DEndsAsIfNotToldOfTheTearDown) {
    const std::vector<std::string> told = run(true);
    eng.stop();
    startEngine();
    const std::vector<std::string> notTold = run(false);
    ASSERT_EQ(told.size(), notTold.size());
    for (size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], notTold[i]) << "state " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, TearDowns, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// A level of props in a grid, every one in the broad phase's list of proxies waiting to be paired.
class LargeTearDowns : public TearDown, public ::testing::WithParamInterface<int> {
protected:
    std::vector<GameObject*> grid(int n) {
        std::vector<GameObject*> props;
        for (int i = 0; i < n; ++i) props.push_back(&prop("prop" + std::to_string(i), {float(i % 100) * 2.f, float(i / 100) * 2.f}));
        return props;
    }
    void loadGrid(int n) {
        std::string json = "{\"objects\": [";
        for (int i = 0; i < n; ++i)
            json += std::string(i ? "," : "") + R"({"name": "prop)" + std::to_string(i) + R"(", "transform": {"position": [)" +
                    std::to_string(i % 100 * 2) + "," + std::to_string(i / 100 * 2) + R"(]}, "components": [{"type": "BoxCollider2D"}]})";
        eng.write("scenes/grid.json", json + "]}");
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("grid", &error)) << error;
    }
};

// Each round lets the waiting list go before its props are removed, so no removal searches the
// props of this round or of the rounds before it.
TEST_P(LargeTearDowns, ScenesLoadedAndUnloadedWithoutAStepLetTheirWaitingProxiesGo) {
    const int n = GetParam();
    for (int round = 1; round <= 3; ++round) {
        loadGrid(n);
        ASSERT_EQ(physics->box2dWorld().GetProxyCount(), n);
        world().unloadScene();
        EXPECT_EQ(physics->wholeTearDowns(), size_t(round));
        EXPECT_EQ(physics->box2dWorld().GetProxyCount(), 0);
    }
}

TEST_P(LargeTearDowns, PropsDestroyedInTheFrameTheyWereMadeLetTheirWaitingProxiesGo) {
    const int n = GetParam();
    for (GameObject* o : grid(n)) world().destroy(o);
    world().flushDestroyed();
    EXPECT_EQ(physics->wholeTearDowns(), 1u);
    EXPECT_EQ(physics->box2dWorld().GetProxyCount(), 0);
    EXPECT_EQ(world().objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeTearDowns, ::testing::Values(100, 1000, 10000));

} // namespace
