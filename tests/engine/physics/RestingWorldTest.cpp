// A world where everything has come to rest: what code moves then is still taken into the
// simulation at the next step, however long nothing has moved before.

#include "PhysicsFixture.h"

#include <box2d/box2d.h>

#include <functional>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class RestingWorld : public PhysicsFixture {
public:
    // Static and kinematic bodies are skipped, so the floor cannot affect the answer; a world with
    // no dynamic body counts as asleep.
    bool allAsleep() {
        for (b2Body* b = physics->box2dWorld().GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody && b->IsAwake()) return false;
        return true;
    }
};

TEST_F(RestingWorld, WhatCodeMovesWhileAllSleepsTakesEffectAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(GameObject& box, GameObject& holder)> move; // code's edit, between steps
        // The box sits at local (0, 0.5) under a holder at the origin. Moving the holder to x = -5
        // therefore gives (-5, 0.5), and keeping that local position under Other at x = 8 gives
        // (8, 0.5).
        Vec2 boxAfter;                                                    // where the box then rests
    } cases[] = {
        {"body put elsewhere", [](GameObject& box, GameObject&) { box.transform().setPosition({5, 0.5f, 0}); }, {5, 0.5f}},
        {"body's parent moved",
         [](GameObject&, GameObject& holder) { holder.transform().setLocalPosition({-5, 0, 0}); }, {-5, 0.5f}},
        {"body moved under another parent",
         [](GameObject& box, GameObject&) {
             GameObject& other = box.world().createObject("Other");
             other.transform().setPosition({8, 0, 0});
             box.setParent(&other, false);
         },
         {8, 0.5f}},
    };
    for (const Case& c : cases) {
        GameObject& floor = ground();
        GameObject& holder = object("Holder", {0, 0});
        GameObject& box = dynamicBox("Box", {0, 0.5f});
        box.setParent(&holder);
        steps(150);
        ASSERT_TRUE(allAsleep()) << c.name;
        steps(5); // steps with nothing edited at all
        c.move(box, holder);
        // One step has to be enough: the sleeping body must already be at its new place, not just
        // after something else wakes it.
        steps(1);
        EXPECT_NEAR(at(box).x, c.boxAfter.x, 1e-3f) << c.name;
        EXPECT_NEAR(at(box).y, c.boxAfter.y, 0.02f) << c.name;
        steps(50);
        EXPECT_NEAR(at(box).y, c.boxAfter.y, 0.02f) << c.name << ": it rests on the ground there";
        world().destroy(&floor);
        world().destroy(&holder);
        // In the third case the box hangs under Other, which destroying the holder does not reach,
        // so its root is destroyed separately. The parent is read after destroy(&holder), so the
        // box has to stay valid until the step below.
        world().destroy(box.parent() == &holder ? nullptr : &box.root());
        steps(1);
    }
}

TEST_F(RestingWorld, ABodyMadeAgainWhileAllSleepsFallsAsItsNewBodyDoes) {
    ground();
    dynamicBox("Neighbour", {-3, 0.5f});
    GameObject& box = dynamicBox("Box", {0, 0.5f});
    steps(150);
    ASSERT_TRUE(allAsleep());
    auto* rb = box.getComponent<RigidBody2D>();
    // Turning the component off and on with no step between replaces its body, and the move comes
    // after that. The fall from y = 4 to 0.5 shows that the new body is awake and simulated.
    rb->setEnabled(false);
    rb->setEnabled(true);
    box.transform().setPosition({3, 4, 0});
    steps(120);
    EXPECT_NEAR(at(box).x, 3.f, 1e-3f);
    EXPECT_NEAR(at(box).y, 0.5f, 0.02f) << "it fell onto the ground";
    EXPECT_NEAR(at(*world().find("Neighbour")).x, -3.f, 1e-3f);
}

} // namespace
