/*
 * Checks which collision and trigger calls listeners hear, in what order and with what data. A
 * recording component notes each call as text with its frame and collision, and tests compare
 * counts or a folded story of the calls. An optional reaction runs inside the call, so a test can
 * destroy or alter objects in the middle of delivery. Contacts are begun by motion and ended by
 * teleporting, disabling, destroying or ignoring, with a few steps after each change so the
 * resulting calls can arrive. Table tests rebuild their objects each round and step once after
 * destroying them.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

struct Heard {
    // Holds the other object's name as it was during the call, so the record stays readable after
    // that object is destroyed.
    std::string what; // "enter Ball", "stay Ball", "triggerExit Zone", ...
    uint64_t frame;
    // Filled in for collision calls; trigger calls leave it default constructed, since they are
    // handed just a collider.
    Collision2D collision;
};

struct Listener : Component, CollisionListener {
    std::vector<Heard> heard;
    // Receives the kind alone, such as "enter", without the other object's name. It runs after the
    // call has been recorded, so a reaction that destroys its own object does not lose the entry.
    std::function<void(Listener&, const std::string&)> reaction; // runs after each call
    void note(const std::string& kind, const std::string& other, const Collision2D& c = {}) {
        heard.push_back({kind + " " + other, gameObject().world().clock().frameCount(), c});
        if (reaction) reaction(*this, kind);
    }
    // An exit can arrive after the other object was destroyed, and then there is no object to
    // name. The fixed text lets a story show that case.
    static std::string name(const Collision2D& c) { return c.otherObject ? c.otherObject->name() : "(gone)"; }
    void onCollisionEnter(const Collision2D& c) override { note("enter", name(c), c); }
    void onCollisionStay(const Collision2D& c) override { note("stay", name(c), c); }
    void onCollisionExit(const Collision2D& c) override { note("exit", name(c), c); }
    void onTriggerEnter(Collider2D& o) override { note("triggerEnter", o.gameObject().name()); }
    void onTriggerStay(Collider2D& o) override { note("triggerStay", o.gameObject().name()); }
    void onTriggerExit(Collider2D& o) override { note("triggerExit", o.gameObject().name()); }

    int count(const std::string& what) const {
        int n = 0;
        for (const auto& h : heard) n += h.what == what;
        return n;
    }
    /// The calls with runs of one kind folded: "enter Ball, stay Ball x12, exit Ball".
    std::string story() const {
        std::string out;
        // The loop has no increment of its own: j moves at least one past i, because an entry
        // equals itself, and i then jumps to j. A run of one gets no count, so one enter and two
        // stays read "enter Ball, stay Ball x2".
        for (size_t i = 0; i < heard.size();) {
            size_t j = i;
            while (j < heard.size() && heard[j].what == heard[i].what) ++j;
            out += (out.empty() ? "" : ", ") + heard[i].what + (j - i > 1 ? " x" + std::to_string(j - i) : "");
            i = j;
        }
        return out;
    }
};

class Contacts : public PhysicsFixture {
protected:
    /// A ball moving straight down at 5 units/s onto the ground, without gravity.
    GameObject& dropBall() {
        GameObject& b = ball("Ball", {0, 1}, 0.5f);
        auto* rb = b.getComponent<RigidBody2D>();
        // With gravity off the ball arrives at exactly the speed it was given, which lets tests
        // compare the reported relative velocity with 5. From y = 1 with radius 0.5 it has 0.5 to
        // travel, about 0.1 s or five steps.
        rb->setGravityScale(0);
        rb->setVelocity({0, -5});
        return b;
    }
};

TEST_F(Contacts, EnterThenStayEveryStepThenExitWithTheRelativeVelocity) {
    GameObject& g = ground();
    auto& groundHears = g.addComponent<Listener>();
    GameObject& b = dropBall();
    auto& ballHears = b.addComponent<Listener>();
    steps(30);
    ASSERT_FALSE(ballHears.heard.empty());
    EXPECT_EQ(ballHears.heard.front().what, "enter Ground");
    EXPECT_EQ(groundHears.heard.front().what, "enter Ball");
    // Each side gets the collision from its own point of view: collider is the listener's, the
    // other fields are the partner's, and the relative velocity is the other's minus its own. The
    // ground thus sees -5 - 0 = -5 and the ball 0 - (-5) = 5.
    const Collision2D& fromGround = groundHears.heard.front().collision;
    EXPECT_NEAR(fromGround.relativeVelocity.y, -5.f, 0.01f) << "the ball's velocity minus the ground's";
    EXPECT_NEAR(ballHears.heard.front().collision.relativeVelocity.y, 5.f, 0.01f);
    ASSERT_GE(fromGround.contactCount(), 1);
    EXPECT_NEAR(fromGround.point(0).x, 0.f, 0.01f);
    EXPECT_NEAR(fromGround.point(0).y, 0.f, 0.02f);
    EXPECT_EQ(fromGround.otherRigidbody, b.getComponent<RigidBody2D>());
    EXPECT_EQ(fromGround.otherCollider, b.getComponent<Collider2D>());
    EXPECT_EQ(fromGround.collider, g.getComponent<Collider2D>());
    EXPECT_EQ(ballHears.heard.front().collision.otherRigidbody, nullptr) << "the ground has no body";
    EXPECT_EQ(ballHears.heard.front().collision.otherObject, &g);

    uint64_t enterFrame = ballHears.heard.front().frame;
    int stays = ballHears.count("stay Ground");
    // Each frame here runs one physics step, so frames can be counted as steps. An enter in frame
    // 10 read in frame 35 means 25 stays, as the frame of the enter brings no stay.
    EXPECT_EQ(uint64_t(stays), eng->clock().frameCount() - enterFrame) << "one stay every step after the enter's";
    EXPECT_GT(ballHears.heard[1].frame, enterFrame);

    b.transform().setPosition({0, 5, 0});
    steps(3);
    // The teleport takes the ball away within the next step: that step ends the contact.
    EXPECT_EQ(ballHears.story(), "enter Ground, stay Ground x" + std::to_string(stays) + ", exit Ground");
    EXPECT_EQ(groundHears.story(), "enter Ball, stay Ball x" + std::to_string(stays) + ", exit Ball");
    EXPECT_EQ(ballHears.heard.back().collision.contactCount(), 0);
}

TEST_F(Contacts, TriggersReportEnterStayAndExitToBothSides) {
    GameObject& zone = object("Zone", {3, 0});
    auto& box = zone.addComponent<BoxCollider2D>();
    box.setIsTrigger(true);
    auto& zoneHears = zone.addComponent<Listener>();
    GameObject& b = ball("Ball", {0, 0}, 0.25f);
    auto& ballHears = b.addComponent<Listener>();
    auto* rb = b.getComponent<RigidBody2D>();
    rb->setGravityScale(0);
    rb->setVelocity({5, 0}); // through the unit box in about 0.3 s
    // The ball overlaps the zone while its centre is between x = 2.25 and 3.75, which is 1.5 units
    // or about 15 steps. Sixty steps carry it to x = 6, well clear, so the exit has been heard.
    steps(60);
    EXPECT_EQ(rb->velocity().x, 5.f) << "a trigger does not stop anything";
    int stays = zoneHears.count("triggerStay Ball");
    EXPECT_GT(stays, 10);
    EXPECT_EQ(zoneHears.story(), "triggerEnter Ball, triggerStay Ball x" + std::to_string(stays) + ", triggerExit Ball");
    EXPECT_EQ(ballHears.story(), "triggerEnter Zone, triggerStay Zone x" + std::to_string(stays) + ", triggerExit Zone");
}

TEST_F(Contacts, AKinematicPlatformsDetectorMeetsStaticTriggers) {
    // Box2D only pairs bodies when one is dynamic; the platform and the limits are not.
    GameObject& limit = object("RightLimit", {4, 0});
    auto& limitBox = limit.addComponent<BoxCollider2D>();
    limitBox.setIsTrigger(true);
    auto& limitHears = limit.addComponent<Listener>();
    GameObject& wall = object("Wall", {-4, 0});
    wall.addComponent<BoxCollider2D>();
    GameObject& platform = object("Platform", {0, 0});
    auto& rb = platform.addComponent<RigidBody2D>();
    rb.setBodyType(BodyType2D::Kinematic);
    auto& platformHears = platform.addComponent<Listener>();
    // The platform has no collider of its own, so whatever its listener hears comes through this
    // child.
    GameObject& detector = object("right_detect", {0.5f, 0}, &platform);
    auto& sensor = detector.addComponent<BoxCollider2D>();
    sensor.setSize({0.2f, 0.2f});
    sensor.setIsTrigger(true);
    rb.setVelocity({5, 0});
    steps(40); // out to x = 4 and back to 0
    // At the turn the detector spans x = 4.4 to 4.6 and still overlaps the limit, which ends at
    // 4.5. Reversing is therefore not a second visit, and exactly one enter and one exit are
    // expected.
    rb.setVelocity({-5, 0});
    steps(84); // on to x = -4.4: the detector is inside the wall
    EXPECT_EQ(platformHears.count("triggerEnter RightLimit"), 1);
    EXPECT_EQ(platformHears.count("triggerExit RightLimit"), 1);
    EXPECT_GT(platformHears.count("triggerStay RightLimit"), 5);
    EXPECT_EQ(limitHears.count("triggerEnter right_detect"), 1);
    EXPECT_EQ(platformHears.count("triggerEnter Wall"), 1) << "a trigger meets a solid static collider too";
    // The detector is still inside the wall here, so the exit has to come from the disabling and
    // not from movement.
    sensor.setEnabled(false);
    steps(1);
    EXPECT_EQ(platformHears.heard.back().what, "triggerExit Wall");
}

TEST_F(Contacts, AChildColliderReportsToItsObjectAndToItsBodysObject) {
    GameObject& enemy = object("Enemy", {0, 0});
    enemy.addComponent<RigidBody2D>().setBodyType(BodyType2D::Kinematic);
    auto& enemyHears = enemy.addComponent<Listener>();
    GameObject& sight = object("Sight", {3, 0}, &enemy);
    auto& sightBox = sight.addComponent<BoxCollider2D>();
    // The zone covers y = -1 to 1 and the ball starts at 3, so it begins outside and falls in.
    sightBox.setSize({2, 2});
    sightBox.setIsTrigger(true);
    // Two listeners sit on one body: this one beside the collider and one on the body's object. A
    // single overlap must reach each of them once.
    auto& sightHears = sight.addComponent<Listener>();
    GameObject& b = ball("Bunny", {3, 3}, 0.25f);
    steps(40);
    EXPECT_GE(sightHears.count("triggerEnter Bunny"), 1);
    EXPECT_EQ(enemyHears.count("triggerEnter Bunny"), 1) << "the body's object hears its child's trigger";
    EXPECT_EQ(sightHears.count("triggerEnter Bunny"), 1);
    (void)b;
}

TEST_F(Contacts, TheTouchingBodysObjectIsTheOtherBodysObjectNotItsChild) {
    ground();
    GameObject& truck = object("Truck", {0, 2});
    truck.addComponent<RigidBody2D>();
    GameObject& wheel = object("WheelPart", {0, 2}, &truck);
    wheel.addComponent<CircleCollider2D>();
    GameObject& g = *world().find("Ground");
    auto& groundHears = g.addComponent<Listener>();
    steps(60);
    ASSERT_FALSE(groundHears.heard.empty());
    // The truck itself has no collider. The collision names the object that owns the body, while
    // otherCollider still tells which part was touched.
    const Collision2D& c = groundHears.heard.front().collision;
    EXPECT_EQ(c.otherObject, &truck);
    EXPECT_EQ(c.otherCollider->gameObject().name(), "WheelPart");
}

TEST_F(Contacts, ACollidingPairMadeOfSeveralShapesEntersOnce) {
    ground();
    GameObject& pill = object("Pill", {0, 2});
    pill.addComponent<RigidBody2D>();
    auto& capsule = pill.addComponent<CapsuleCollider2D>();
    capsule.setSize({3, 1});
    capsule.setDirection(CapsuleDirection2D::Horizontal);
    auto& hears = pill.addComponent<Listener>();
    steps(100);
    // Enter and exit belong to the pair of colliders. Counting them per touching shape would give
    // one enter for each part of the capsule that lands, and an exit whenever one end lifts.
    EXPECT_EQ(hears.count("enter Ground"), 1);
    EXPECT_EQ(hears.count("exit Ground"), 0);
    EXPECT_GE(hears.heard.back().collision.contactCount(), 2) << "lying on its side: points from both ends";
}

TEST_F(Contacts, ResizingATouchingColliderDoesNotEndTheContact) {
    ground();
    GameObject& b = dynamicBox("Box", {0, 0.5f});
    auto& hears = b.addComponent<Listener>();
    steps(10);
    // Only the width changes, so the box keeps resting at the same height. If replacing the shape
    // were taken as leaving and touching again, an exit and a second enter would be heard.
    b.getComponent<BoxCollider2D>()->setSize({1.5f, 1});
    steps(10);
    EXPECT_EQ(hears.count("enter Ground"), 1);
    EXPECT_EQ(hears.count("exit Ground"), 0);
}

TEST_F(Contacts, AnObjectDestroyedInItsOwnCallbackHearsNothingMoreAndTheOtherSideHearsTheExit) {
    GameObject& g = ground();
    auto& groundHears = g.addComponent<Listener>();
    GameObject& b = dropBall();
    auto& ballHears = b.addComponent<Listener>();
    // Counted outside the listener, because the listener is destroyed along with the ball and
    // cannot be read after the steps.
    int calls = 0;
    ballHears.reaction = [&](Listener& self, const std::string&) {
        ++calls;
        self.gameObject().world().destroy(&self.gameObject());
    };
    steps(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world().find("Ball"), nullptr);
    // No stay comes between the two, and the exit has lost its name because the ball is gone when
    // the ground hears it.
    EXPECT_EQ(groundHears.story(), "enter Ball, exit (gone)");
    EXPECT_EQ(groundHears.heard.back().collision.otherCollider, nullptr);
}

TEST_F(Contacts, AnObjectDestroyedInACallbackHearsNothingInTheFramesLaterSteps) {
    ground();
    GameObject& b = dropBall();
    auto& hears = b.addComponent<Listener>();
    GameObject& rider = object("Rider", {0, 1}, &b); // its collider moves with the ball's body
    rider.addComponent<CircleCollider2D>().setRadius(0.1f);
    auto& riderHears = rider.addComponent<Listener>();
    int calls = 0, riderCallsAfter = 0;
    // Both listeners are gone after the frame: count what they hear while it runs.
    riderHears.reaction = [&](Listener&, const std::string&) { riderCallsAfter += calls > 0; };
    hears.reaction = [&](Listener& self, const std::string&) {
        // The count goes up before the check, so an unwanted later call still shows in the total
        // without destroying the object twice.
        if (++calls > 1) return;
        self.gameObject().world().destroy(&self.gameObject());
    };
    // Landing takes about 0.1 s, so some ten steps remain in the same frame. The destroyed objects
    // stay in memory until the frame ends, which is why silence during those steps has to be
    // checked separately.
    eng.frames(1, 0.3f); // fifteen steps in one frame: the ball lands in one of the first
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(riderCallsAfter, 0) << "its children go with it";
    EXPECT_EQ(world().find("Ball"), nullptr);
}

TEST_F(Contacts, DeactivatingOrDisablingWhileTouchingDeliversTheExit) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave;
        // A piece of the story the ball must have heard. The deactivated ball is asked just for
        // its earlier calls, while the other two, whose object stays active, must also hear the
        // exit.
        const char* ballStory;
    } cases[] = {
        {"deactivate", [](GameObject& b) { b.setActive(false); }, "enter Ground, stay Ground x"},
        {"disableCollider", [](GameObject& b) { b.getComponent<Collider2D>()->setEnabled(false); }, "exit Ground"},
        {"removeCollider", [](GameObject& b) { b.world().destroy(b.getComponent<Collider2D>()); }, "exit Ground"},
    };
    for (const Case& c : cases) {
        GameObject& g = ground();
        auto& groundHears = g.addComponent<Listener>();
        GameObject& b = dropBall();
        auto& ballHears = b.addComponent<Listener>();
        steps(20);
        c.leave(b);
        steps(3);
        // The ball object outlives its collider in all three cases, so the exit still carries its
        // name and not "(gone)".
        EXPECT_EQ(groundHears.heard.back().what, "exit Ball") << c.name;
        EXPECT_EQ(groundHears.count("exit Ball"), 1) << c.name;
        EXPECT_NE(ballHears.story().find(c.ballStory), std::string::npos) << c.name << ": " << ballHears.story();
        world().destroy(&g);
        world().destroy(&b);
        steps(1);
    }
}

TEST_F(Contacts, CallbacksMayChangeTheWorldFreely) {
    GameObject& g = ground();
    GameObject& b = dropBall();
    GameObject& other = dynamicBox("Other", {5, 1});
    auto& hinge = other.addComponent<HingeJoint2D>();
    auto& hears = g.addComponent<Listener>();
    hears.reaction = [&](Listener&, const std::string& kind) {
        // Without this check the stays would run the changes again, adding one more box to the
        // ball each time.
        if (kind != "enter") return;
        // Box2D does not let bodies, shapes or joints be created or destroyed while its world is
        // stepping. The changes below do such things from inside a call, including removing the
        // very collider that is touching.
        b.getComponent<RigidBody2D>()->setBodyType(BodyType2D::Static);
        b.addComponent<BoxCollider2D>().setSize({3, 0.2f});
        world().destroy(&hinge);
        other.setActive(false);
        g.getComponent<BoxCollider2D>()->setSize({10, 1});
        world().destroy(b.getComponent<CircleCollider2D>());
    };
    steps(40);
    EXPECT_EQ(hears.count("enter Ball"), 1);
    EXPECT_EQ(b.getComponent<RigidBody2D>()->bodyType(), BodyType2D::Static);
    EXPECT_FALSE(other.activeSelf());
}

TEST_F(Contacts, IgnoredPairsPassThroughEachOther) {
    GameObject& g = ground();
    GameObject& a = ball("A", {0, 2}, 0.25f);
    GameObject& b = ball("B", {3, 2}, 0.25f);
    // With the last argument left out the pair is ignored, as the explicit true further down does.
    Physics2D::ignoreCollision(*a.getComponent<Collider2D>(), *g.getComponent<Collider2D>());
    steps(60);
    EXPECT_LT(at(a).y, -1.f);
    EXPECT_NEAR(at(b).y, 0.25f, 0.02f) << "only that pair is ignored";

    // Ignoring a touching pair ends the contact; lifting the ignore lets them touch again.
    auto& hears = b.addComponent<Listener>();
    steps(2);
    Physics2D::ignoreCollision(*b.getComponent<Collider2D>(), *g.getComponent<Collider2D>(), true);
    steps(2);
    EXPECT_EQ(hears.heard.back().what, "exit Ground");
    // Two steps without support let the ball sink only slightly, so contact is restored while it
    // is still near the surface.
    Physics2D::ignoreCollision(*b.getComponent<Collider2D>(), *g.getComponent<Collider2D>(), false);
    steps(30);
    EXPECT_NEAR(at(b).y, 0.25f, 0.1f) << "caught again before falling through";
    // The listener was added when the ball already lay on the ground and so missed the first
    // enter. The one counted here comes from touching again after the ignore was lifted.
    EXPECT_EQ(hears.count("enter Ground"), 1);
}

TEST_F(Contacts, TheLayerMatrixComesFromTheProjectSettings) {
    // The new settings are written while the engine is stopped and take effect through the restart
    // below.
    eng.stop();
    eng.write("settings/project.json", R"({
        "layers": ["Default", "", "", "Three", "Water", "", "", "", "", "", "Enemy"],
        "physics": {"ignoreLayerPairs": [["Water", "Enemy"], [3, 10], ["Nowhere", 1]]}
    })");
    LogCapture log;
    startEngine();
    // The unknown name is reported by quoting its pair, and the valid pairs beside it must still
    // apply, as the cases below show.
    EXPECT_TRUE(log.contains(LogLevel::Error, "[\"Nowhere\",1]"));
    struct Case {
        int groundLayer, ballLayer;
        bool collide;
    } cases[] = {{4, 10, false}, {10, 4, false}, {3, 10, false}, {4, 3, true}, {0, 10, true}, {4, 4, true}};
    for (const Case& c : cases) {
        GameObject& g = ground();
        g.setLayer(c.groundLayer);
        GameObject& b = ball("Ball", {0, 1}, 0.25f);
        b.setLayer(c.ballLayer);
        steps(40);
        // A ball that is stopped rests at y = 0.25, and one that passes through is well below zero
        // by now, so the sign is enough to tell them apart.
        EXPECT_EQ(at(b).y > 0, c.collide) << c.groundLayer << " vs " << c.ballLayer;
        world().destroy(&g);
        world().destroy(&b);
        steps(1);
    }
}

TEST_F(Contacts, NoStepsAndNoCallsWhileTimeStands) {
    ground();
    GameObject& b = dropBall();
    auto& hears = b.addComponent<Listener>();
    steps(10);
    size_t heard = hears.heard.size();
    // Makes sure the ball has landed and calls were coming, since an empty record would also stay
    // unchanged.
    ASSERT_GT(heard, 0u);
    // Frames go on but game time does not, so no physics step is due and the touching pair must
    // not produce further stays.
    eng->clock().setTimeScale(0);
    steps(10);
    EXPECT_EQ(hears.heard.size(), heard);
}

// Pairs at rest that nobody hears are passed over by the delivery until something happens to
// them; whatever happened meanwhile must show once someone listens.
TEST_F(Contacts, PairsAtRestThatNobodyHearsStillFollowWhatHappensToThem) {
    struct Case {
        const char* name;
        std::function<void(GameObject& box)> meanwhile; // while nobody listens
        std::string heard;                              // 3 steps after a listener came
    } cases[] = {
        {"nothing", [](GameObject&) {}, "stay Ground x3"},
        {"lifted off", [this](GameObject& box) { box.transform().setPosition({-6, 5, 0}); steps(2); }, ""},
        {"lifted off and back",
         [this](GameObject& box) {
             box.transform().setPosition({-6, 5, 0});
             steps(2);
             box.transform().setPosition({-6, 0.5f, 0});
             steps(2);
         },
         "stay Ground x3"},
        {"a neighbour lifted off", [this](GameObject&) { world().find("Crate2")->transform().setPosition({2, 5, 0}); steps(2); },
         "stay Ground x3"},
        {"its ground destroyed", [this](GameObject&) { world().destroy(world().find("Ground")); steps(2); }, ""},
    };
    for (const Case& c : cases) {
        // Held through a Ref because one case destroys the ground before the cleanup at the end of
        // the round asks for it again.
        const Ref<GameObject> floor = &ground();
        GameObject& box = dynamicBox("Crate0", {-6, 0.5f});
        // The crates stand at x = -6, -3, 0 and 3, all on the same ground, so a change to one can
        // be checked for its effect on another's contact.
        for (int i = 1; i < 4; ++i) dynamicBox("Crate" + std::to_string(i), {float(i) * 3 - 6, 0.5f});
        steps(150); // all asleep on the ground
        c.meanwhile(box);
        // Added after the change, so the contact's state must have been kept up to date with
        // nobody listening.
        auto& hears = box.addComponent<Listener>();
        steps(3);
        EXPECT_EQ(hears.story(), c.heard) << c.name;
        // A lifted box falls back onto the ground: it is heard entering anew.
        if (box.transform().position().y > 1) {
            steps(100);
            // The empty check keeps front() from being called on an empty vector; a box that heard
            // nothing then fails the comparison.
            EXPECT_EQ(hears.heard.empty() ? "" : hears.heard.front().what, "enter Ground") << c.name;
        }
        world().destroy(floor.get());
        for (int i = 0; i < 4; ++i) world().destroy(world().find("Crate" + std::to_string(i)));
        steps(1);
    }
}

} // namespace

TEST_F(Contacts, ATriggerHearsTheExitOfAColliderThatGoesWhileInside) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave;
    } cases[] = {
        {"destroyObject", [](GameObject& b) { b.world().destroy(&b); }},
        {"destroyCollider", [](GameObject& b) { b.world().destroy(b.getComponent<Collider2D>()); }},
        {"disableCollider", [](GameObject& b) { b.getComponent<Collider2D>()->setEnabled(false); }},
        {"deactivate", [](GameObject& b) { b.setActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject& zone = object("Zone", {0, 0});
        // The ball starts well inside the 4 x 4 zone and has no gravity or velocity, so nothing
        // but the case's own change can end the overlap.
        zone.addComponent<BoxCollider2D>().setSize({4, 4});
        zone.getComponent<BoxCollider2D>()->setIsTrigger(true);
        auto& zoneHears = zone.addComponent<Listener>();
        GameObject& b = ball("Ball", {0, 0}, 0.25f);
        // The destroyObject case removes the ball before the cleanup below, so the plain reference
        // b must not be used there.
        const Ref<GameObject> ballRef = &b;
        b.getComponent<RigidBody2D>()->setGravityScale(0);
        steps(5);
        ASSERT_EQ(zoneHears.count("triggerEnter Ball"), 1) << c.name;
        c.leave(b);
        steps(3);
        // The name is expected even when the whole ball was destroyed, unlike a collision's
        // "(gone)". The trigger call passes the collider by reference and the listener reads its
        // object's name, so the exit has to be delivered while both still exist.
        EXPECT_EQ(zoneHears.count("triggerExit Ball"), 1) << c.name << ": " << zoneHears.story();
        EXPECT_EQ(zoneHears.heard.back().what, "triggerExit Ball") << c.name << ": nothing after the exit";
        world().destroy(&zone);
        world().destroy(ballRef.get());
        steps(1);
    }
}
