/*
 * Drives rigid bodies through physics steps and checks where they end up, how fast they move and
 * what queries find. The tests build objects with the fixture's helpers, set values on the body or
 * its transform, run a number of steps and compare the outcome with simple mechanics. Data flows
 * both ways: edits to a transform have to reach the body before a step, and the body's new pose
 * has to come back to the transform after it. A step lasts 0.02 s, so 50 steps are one second.
 * Cases that share a world hide or destroy their objects before the next one starts at the same
 * place.
 */
#include "PhysicsFixture.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class Bodies : public PhysicsFixture {};

TEST_F(Bodies, ABoxFallsOntoTheGroundAndStaysThere) {
    ground();
    GameObject& box = dynamicBox("Box", {0, 5});
    steps(10);
    EXPECT_LT(at(box).y, 5.f) << "gravity pulls the box down";
    EXPECT_LT(box.getComponent<RigidBody2D>()->velocity().y, 0.f);
    // Falling the 4.5 units to rest takes about 0.96 s, or 48 steps, so these 200 leave ample time
    // to land and settle.
    steps(200);
    EXPECT_NEAR(at(box).y, 0.5f, 0.02f) << "resting on the ground's top at y = 0";
    float restingY = at(box).y;
    steps(100);
    EXPECT_NEAR(at(box).y, restingY, 1e-3f);
    EXPECT_NEAR(box.transform().rotation(), 0.f, 0.1f);
}

TEST_F(Bodies, EachBodyTypeMovesInItsOwnWay) {
    struct Case {
        BodyType2D type;
        float expectX, expectY; // after 1 s with velocity (1, 0) under gravity
    } cases[] = {
        {BodyType2D::Dynamic, 1.f, -4.9f},
        {BodyType2D::Kinematic, 1.f, 0.f},
        {BodyType2D::Static, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        // The dynamic body is expected to fall 0.5 * 9.81 * 1² = 4.9 units. The wider y tolerance
        // leaves room for the error of adding up gravity step by step.
        GameObject& o = dynamicBox("B", {0, 0});
        auto* rb = o.getComponent<RigidBody2D>();
        rb->setBodyType(c.type);
        rb->setAngularDamping(0);
        rb->setVelocity({1, 0});
        steps(50);
        EXPECT_NEAR(at(o).x, c.expectX, 0.02f) << int(c.type);
        EXPECT_NEAR(at(o).y, c.expectY, 0.15f) << int(c.type);
        // Without this the next body would be created at the origin while a static or kinematic
        // one could still be there to collide with.
        o.setActive(false);
    }
}

TEST_F(Bodies, ChangingTheBodyTypeAtRunTimeStartsAndStopsTheFall) {
    GameObject& o = dynamicBox("B", {0, 10});
    auto* rb = o.getComponent<RigidBody2D>();
    rb->setBodyType(BodyType2D::Static);
    steps(20);
    EXPECT_FLOAT_EQ(at(o).y, 10.f);
    rb->setBodyType(BodyType2D::Dynamic);
    steps(20);
    // 20 steps are 0.4 s, a drop of about 0.78 units. The fall must start from rest, with nothing
    // gathered while the body was static.
    EXPECT_NEAR(at(o).y, 10.f - 0.5f * 9.81f * 0.4f * 0.4f, 0.05f);
    rb->setBodyType(BodyType2D::Static);
    float y = at(o).y;
    steps(20);
    EXPECT_FLOAT_EQ(at(o).y, y);
}

TEST_F(Bodies, ATransformMovedByCodeIsTakenIntoTheBodyBeforeTheNextStep) {
    GameObject& o = dynamicBox("B", {0, 0});
    auto* rb = o.getComponent<RigidBody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({1, 0});
    // These steps put the body in motion first, so the edit below has to replace a pose the
    // simulation already holds.
    steps(5);
    o.transform().setPosition({20, 3, 0});
    o.transform().setRotation(30);
    steps(1);
    // The pose is read from the body, not the transform, to show that the edit went in: 20 + 1 *
    // 0.02 = 20.02. The last check reads the transform to show that the step's result came back.
    EXPECT_NEAR(rb->position().x, 20.02f, 1e-4f) << "moved there, then one step on at 1 unit/s";
    EXPECT_NEAR(rb->position().y, 3.f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 30.f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-4f) << "a teleport keeps the velocity";
    EXPECT_NEAR(at(o).x, 20.02f, 1e-4f);
}

TEST_F(Bodies, MovingAParentMovesABodyBelowIt) {
    GameObject& holder = object("Holder", {0, 0});
    GameObject& o = dynamicBox("B", {1, 0});
    o.setParent(&holder);
    o.getComponent<RigidBody2D>()->setBodyType(BodyType2D::Kinematic);
    steps(2);
    // Only the holder's transform is edited, so the body has to notice a change in its world pose
    // that did not come from its own local values. The offset (1, 0) turns into (0, 1), which
    // added to (5, 5) gives (5, 6).
    holder.transform().setPosition({5, 5, 0});
    holder.transform().setRotation(90);
    steps(1);
    Vec2 p = o.getComponent<RigidBody2D>()->position();
    EXPECT_NEAR(p.x, 5.f, 1e-4f);
    EXPECT_NEAR(p.y, 6.f, 1e-4f) << "its offset (1, 0) turned by the parent's 90 degrees";
    EXPECT_NEAR(o.getComponent<RigidBody2D>()->rotation(), 90.f, 1e-3f);
}

TEST_F(Bodies, ScalingAnObjectRebuildsItsShapes) {
    ground();
    GameObject& box = dynamicBox("Box", {0, 0.5f});
    steps(50);
    EXPECT_NEAR(at(box).y, 0.5f, 0.02f);
    box.transform().setLocalScale({3, 3, 1});
    // Lifted along with the scaling, so that the larger box starts on the ground and not sunk one
    // unit into it.
    box.transform().setPosition({0, 1.5f, 0});
    steps(50);
    EXPECT_NEAR(at(box).y, 1.5f, 0.02f) << "a 3-unit box rests with its centre 1.5 up";
    // At x = 1.2 the ray misses the old box, which reached 0.5, and meets the scaled one, which
    // reaches 1.5. Coming from above, it meets the box before the ground.
    auto hit = Physics2D::raycast({1.2f, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box.getComponent<Collider2D>()) << "wider than before";
}

TEST_F(Bodies, AMirroredObjectMirrorsItsShapes) {
    // A static shelf offset to the right of its object; mirrored, it sits on the left.
    GameObject& shelf = object("Shelf", {0, 0});
    // With the offset of 3 the shelf covers x from 2 to 4, and mirrored from -4 to -2. Its top is
    // at 0.1, so a ball of radius 0.25 rests with its centre at 0.35.
    shelf.addComponent<BoxCollider2D>().setSize({2, 0.2f});
    shelf.getComponent<BoxCollider2D>()->setOffset({3, 0});
    shelf.transform().setLocalScale({-1, 1, 1});
    GameObject& left = ball("Left", {-3, 2}, 0.25f);
    GameObject& right = ball("Right", {3, 2}, 0.25f);
    steps(100);
    EXPECT_NEAR(at(left).y, 0.35f, 0.02f) << "lands on the mirrored shelf";
    EXPECT_LT(at(right).y, -5.f) << "nothing on the right any more";

    // Mirroring at run time moves the shelf back.
    shelf.transform().setLocalScale({1, 1, 1});
    // The left ball had come to rest, so taking the shelf away must also set a resting body moving
    // again.
    steps(100);
    EXPECT_LT(at(left).y, -5.f);
}

TEST_F(Bodies, AMirroredDynamicBodyFallsAndTurnsLikeItsMirrorImage) {
    ground();
    // An L made of two boxes: a foot to the right, mirrored so the foot points left.
    auto makeL = [&](const char* name, float x, float scaleX) -> GameObject& {
        // The foot covers x from 0.2 to 1.4, starting at the leg's right side, with its underside
        // level with the leg's at y = -1. The uneven shape puts the centre of mass off the
        // object's origin, so a mistake in mirroring it would show in the fall and the landing.
        GameObject& o = object(name, {x, 3});
        o.addComponent<RigidBody2D>();
        o.addComponent<BoxCollider2D>().setSize({0.4f, 2});
        auto& foot = o.addComponent<BoxCollider2D>();
        foot.setSize({1.2f, 0.4f});
        foot.setOffset({0.8f, -0.8f});
        o.transform().setLocalScale({scaleX, 1, 1});
        // A mirror image turns the other way, so the starting angle changes sign together with the
        // scale.
        o.transform().setRotation(scaleX > 0 ? 10.f : -10.f);
        return o;
    };
    GameObject& plain = makeL("Plain", -5, 1);
    GameObject& mirrored = makeL("Mirrored", 5, -1);
    for (int i = 0; i < 150; ++i) {
        steps(1);
        // Each x is measured from its own start, -5 or 5, and one is negated. Checking after each
        // step stops the test at the first one where the two part, before later contacts magnify
        // the difference.
        ASSERT_NEAR(at(plain).x + 5, -(at(mirrored).x - 5), 1e-3f) << "step " << i;
        ASSERT_NEAR(at(plain).y, at(mirrored).y, 1e-3f) << "step " << i;
        ASSERT_NEAR(plain.transform().rotation(), -mirrored.transform().rotation(), 0.05f) << "step " << i;
    }
}

TEST_F(Bodies, MovePositionArrivesInOneStepAndLeavesTheVelocity) {
    struct Case {
        BodyType2D type;
    } cases[] = {{BodyType2D::Kinematic}, {BodyType2D::Dynamic}};
    for (const Case& c : cases) {
        GameObject& o = dynamicBox("B", {0, 0});
        auto* rb = o.getComponent<RigidBody2D>();
        rb->setBodyType(c.type);
        // Damping would shorten the move if it were applied to the velocity that carries the body
        // there, and gravity would pull the dynamic body about 0.004 below its target; the 1e-4
        // tolerance allows neither.
        rb->setLinearDamping(0.5f);
        rb->movePosition({0.5f, 0.25f});
        rb->moveRotation(20);
        steps(1);
        EXPECT_NEAR(rb->position().x, 0.5f, 1e-4f) << int(c.type);
        EXPECT_NEAR(rb->position().y, 0.25f, 1e-4f) << int(c.type);
        EXPECT_NEAR(rb->rotation(), 20.f, 1e-3f) << int(c.type);
        EXPECT_NEAR(at(o).x, 0.5f, 1e-4f);
        // Covering 0.5 units in one 0.02 s step means 25 units/s, which must be gone afterwards or
        // the body would fly on.
        EXPECT_NEAR(rb->velocity().x, 0.f, 1e-4f) << "the move is not a lasting velocity";
        o.setActive(false);
    }
}

TEST_F(Bodies, MovePositionPushesDynamicBodiesInTheWay) {
    GameObject& pusher = dynamicBox("Pusher", {0, 0.5f});
    pusher.getComponent<RigidBody2D>()->setBodyType(BodyType2D::Kinematic);
    ground();
    GameObject& crate = dynamicBox("Crate", {1.5f, 0.5f});
    for (int i = 1; i <= 50; ++i) {
        // The target advances 0.04 a step, or 2 units/s, and ends at x = 2. The pusher's right
        // side is then at 2.5, so a crate kept ahead of it has its centre near 3, well over the
        // limit below.
        pusher.getComponent<RigidBody2D>()->movePosition({i * 0.04f, 0.5f});
        steps(1);
    }
    EXPECT_GT(at(crate).x, 2.4f) << "pushed about 2 units along";
}

TEST_F(Bodies, ConstraintsHoldWhatTheyFreeze) {
    struct Case {
        BodyConstraints2D constraints;
        bool movesX, movesY, turns;
    } cases[] = {
        {BodyConstraints2D::None, true, true, true},
        {BodyConstraints2D::FreezePositionX, false, true, true},
        {BodyConstraints2D::FreezePositionY, true, false, true},
        {BodyConstraints2D::FreezeRotation, true, true, false},
        {BodyConstraints2D::FreezePosition, false, false, true},
        {BodyConstraints2D::FreezeAll, false, false, false},
    };
    for (const Case& c : cases) {
        GameObject& o = dynamicBox("B", {0, 0});
        auto* rb = o.getComponent<RigidBody2D>();
        rb->setConstraints(c.constraints);
        // With a mass of 1 the impulse gives 2 units/s, about 1 unit over the 25 steps, while
        // gravity alone drops the body about 1.2. A free axis thus passes the 0.1 limit by far,
        // and a frozen one has to resist a real push.
        rb->addImpulse({2, 0});
        rb->addAngularImpulse(1);
        steps(25);
        EXPECT_EQ(std::fabs(at(o).x) > 0.1f, c.movesX) << uint32_t(c.constraints) << " x " << at(o).x;
        EXPECT_EQ(std::fabs(at(o).y) > 0.1f, c.movesY) << uint32_t(c.constraints) << " y " << at(o).y;
        EXPECT_EQ(std::fabs(o.transform().rotation()) > 1.f, c.turns) << uint32_t(c.constraints);
        o.setActive(false);
    }
}

TEST_F(Bodies, RemovingAConstraintFreesTheAxisAndAddingOneHoldsItWhereItIs) {
    GameObject& o = dynamicBox("B", {0, 0});
    auto* rb = o.getComponent<RigidBody2D>();
    rb->setConstraints(BodyConstraints2D::FreezePositionX | BodyConstraints2D::FreezeRotation);
    steps(25);
    EXPECT_NEAR(at(o).x, 0.f, 1e-3f);
    rb->removeConstraints(BodyConstraints2D::FreezePositionX);
    rb->setVelocity({1, 0});
    steps(25);
    EXPECT_NEAR(at(o).x, 0.5f, 0.01f);
    rb->addConstraints(BodyConstraints2D::FreezePositionX);
    // Pushes along the frozen axis again but keeps the falling speed, so only x is put to the
    // test.
    rb->setVelocity({1, rb->velocity().y});
    steps(25);
    EXPECT_NEAR(at(o).x, 0.5f, 0.01f) << "held at the x it had when frozen";
    EXPECT_EQ(rb->constraints(), BodyConstraints2D::FreezePositionX | BodyConstraints2D::FreezeRotation);
}

TEST_F(Bodies, MassAndImpulsesGiveTheExpectedVelocities) {
    GameObject& o = dynamicBox("B", {0, 0}, {2, 0.5f});
    auto* rb = o.getComponent<RigidBody2D>();
    rb->setGravityScale(0);
    rb->setMass(4);
    rb->addImpulse({8, 0});
    // Read before any step: an impulse changes the velocity at once, here by 8 / 4 = 2.
    EXPECT_NEAR(rb->velocity().x, 2.f, 1e-4f);
    rb->addForce({0, 40}); // 10 units/s² for one step
    steps(1);
    // A force acts over the step that follows: 40 / 4 = 10 units/s², times 0.02 s, gives 0.2.
    EXPECT_NEAR(rb->velocity().y, 0.2f, 1e-4f);
}

TEST_F(Bodies, AnInactiveBodyKeepsItsValuesAndResumesWithThem) {
    GameObject& o = dynamicBox("B", {0, 0});
    auto* rb = o.getComponent<RigidBody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({2, 0});
    steps(10);
    o.setActive(false);
    EXPECT_FALSE(rb->inSimulation());
    // Asked without a step in between, so hiding the object has to take its collider out of
    // queries at once.
    EXPECT_FALSE(Physics2D::overlapPoint(at(o))) << "its collider left the world";
    float x = at(o).x;
    steps(10);
    EXPECT_FLOAT_EQ(at(o).x, x);
    EXPECT_NEAR(rb->velocity().x, 2.f, 1e-5f);
    o.setActive(true);
    steps(10);
    // Ten steps at 2 units/s add 0.4, so the body goes on from where it stopped with the velocity
    // it had.
    EXPECT_NEAR(at(o).x, x + 0.4f, 1e-4f);
}

TEST_F(Bodies, NotSimulatedBodiesStandStillAndAreNotQueried) {
    GameObject& o = dynamicBox("B", {0, 0});
    auto* rb = o.getComponent<RigidBody2D>();
    rb->setSimulated(false);
    steps(10);
    EXPECT_FLOAT_EQ(at(o).y, 0.f);
    EXPECT_FALSE(Physics2D::overlapPoint({0, 0}));
    rb->setSimulated(true);
    steps(10);
    EXPECT_LT(at(o).y, 0.f);
}

TEST_F(Bodies, BodiesMadeBeforeTheSystemJoinItWhenItStarts) {
    // Restarts the engine so that the objects below exist before the PhysicsSystem is added; the
    // system has to pick up bodies and colliders already in the world.
    eng.stop();
    eng.start();
    GameObject& g = eng->world().createObject("Ground");
    g.addComponent<BoxCollider2D>().setSize({10, 1});
    GameObject& b = eng->world().createObject("Box");
    b.transform().setPosition({0, 3, 0});
    b.addComponent<RigidBody2D>();
    b.addComponent<BoxCollider2D>();
    eng->addSubsystem(std::make_unique<PhysicsSystem>());
    steps(150);
    // This ground is centred on y = 0 and 1 unit high, so its top is at 0.5 and the box rests with
    // its centre at 1.
    EXPECT_NEAR(at(b).y, 1.f, 0.02f);
}

TEST_F(Bodies, NumbersThatAreNotFiniteAreRefusedAndTheWorldGoesOn) {
    LogCapture log;
    ground();
    GameObject& o = dynamicBox("B", {0, 2});
    auto* rb = o.getComponent<RigidBody2D>();
    const float nan = std::nanf("");
    // Each of these calls must leave the old value in place. The checks at the end show it: the
    // body falls to its normal rest at 0.5 and its mass is still 1.
    rb->setVelocity({nan, 0});
    rb->addForce({0, INFINITY});
    rb->setMass(nan);
    rb->movePosition({nan, nan});
    EXPECT_TRUE(log.contains(LogLevel::Error, "RigidBody2D on 'B': velocity is not a finite number"));
    GameObject& other = dynamicBox("Other", {5, 2});
    other.getComponent<RigidBody2D>()->setBodyType(BodyType2D::Static);
    // This bad number comes in through the transform and not a setter, so it can only be met when
    // poses are taken into the bodies. That happens again and again over the 100 steps, yet it
    // must be logged once.
    other.transform().setPosition({nan, 0, 0});
    EXPECT_FALSE(Physics2D::raycast({nan, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, -1));
    steps(100);
    EXPECT_EQ(log.count("RigidBody2D on 'Other': its transform is not finite"), 1) << "said once, not every step";
    EXPECT_NEAR(at(o).y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(rb->mass(), 1.f);
}

TEST_F(Bodies, CollisionDetectionModeIsReadByName) {
    GameObject& o = dynamicBox("B", {0, 0});
    auto* rb = o.getComponent<RigidBody2D>();
    EXPECT_STREQ(rb->collisionDetectionModeName(), "Discrete");
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    EXPECT_STREQ(rb->collisionDetectionModeName(), "Continuous");
}

TEST_F(Bodies, AFastContinuousBodyDoesNotPassThroughAThinMovingWall) {
    GameObject& wall = dynamicBox("Wall", {5, 0}, {0.1f, 4});
    wall.getComponent<RigidBody2D>()->setGravityScale(0);
    wall.getComponent<RigidBody2D>()->setMass(1000);
    GameObject& bullet = ball("Bullet", {0, 0}, 0.05f);
    auto* rb = bullet.getComponent<RigidBody2D>();
    rb->setGravityScale(0);
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    // At 90 units/s the ball covers 1.8 units a step, from 3.6 to 5.4, and would skip a wall only
    // 0.1 thick at x = 5. The wall is a dynamic body, so the continuous check must cover more than
    // static ones; its mass of 1000 keeps it from being knocked away.
    rb->setVelocity({90, 0});
    steps(10);
    EXPECT_LT(at(bullet).x, 5.f);
}

TEST_F(Bodies, AChildBodyUnderAMovingBodyKeepsItsOwnWorldPose) {
    GameObject& parent = dynamicBox("Parent", {0, 0});
    parent.getComponent<RigidBody2D>()->setGravityScale(0);
    parent.getComponent<RigidBody2D>()->setAngularVelocity(90);
    GameObject& child = ball("Child", {3, 0});
    child.setParent(&parent);
    auto* rb = child.getComponent<RigidBody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({0, 1});
    // In this second the parent turns about 90 degrees, which would carry an ordinary child from
    // (3, 0) to about (0, 3). The child's local pose therefore has to be worked out again from its
    // body's world pose as the parent turns.
    steps(50);
    EXPECT_NEAR(at(child).x, 3.f, 1e-3f) << "the parent's turning does not carry it";
    EXPECT_NEAR(at(child).y, 1.f, 1e-3f);
    EXPECT_NEAR(rb->position().y, 1.f, 1e-3f);
}

} // namespace

TEST_F(Bodies, MoveRotationLandsOnItsTargetWhateverIsJointedToIt) {
    struct Case {
        const char* name;
        bool jointed;
    } cases[] = {{"alone", false}, {"withAHeavyWheelOnAHinge", true}};
    for (const Case& c : cases) {
        GameObject& o = dynamicBox("Body", {0, 0}, {2, 1});
        auto* rb = o.getComponent<RigidBody2D>();
        rb->setGravityScale(0);
        GameObject& wheel = ball("Wheel", {3, 0}, 0.5f);
        wheel.getComponent<RigidBody2D>()->setGravityScale(0);
        wheel.getComponent<RigidBody2D>()->setMass(5);
        // The wheel weighs five times the default mass and hangs 3 units out, so the joint
        // strongly resists the turn. The target must still be reached in each step, not just
        // approached.
        if (c.jointed) {
            auto& hinge = o.addComponent<HingeJoint2D>();
            hinge.setAnchor({3, 0});
            hinge.setConnectedBody(wheel.getComponent<RigidBody2D>());
        }
        // Turning 0.2 degrees a step, as a tilting helicopter does.
        for (int i = 1; i <= 30; ++i) {
            // Targets are absolute angles, so step 30 asks for -6 degrees, and a shortfall shows
            // in the very step that causes it.
            rb->moveRotation(-0.2f * static_cast<float>(i));
            steps(1);
            ASSERT_NEAR(rb->rotation(), -0.2f * static_cast<float>(i), 1e-3f) << c.name << " step " << i;
        }
        EXPECT_NEAR(o.transform().rotation(), -6.f, 1e-3f) << c.name;
        world().destroy(&o);
        world().destroy(&wheel);
        // Destroys are carried out later, so this step lets them go through before the next case
        // builds its objects in the same place.
        steps(1);
    }
}
