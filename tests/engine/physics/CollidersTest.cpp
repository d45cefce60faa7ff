/*
 * Checks 2D collider shapes by their effect on the world: balls are dropped on them, points are
 * queried, and the attached body is read back. The fixture supplies a static platform at the
 * origin and a drop that reports where a ball comes to rest, so expected heights are the shape's
 * top plus the ball's radius. Tests then change size, offset, path, transform or owning body and
 * look again. Setter changes are queried at once, while transform changes are given a step first.
 * Destroyed objects leave at the end of a frame, so rounds that reuse the world run one more step
 * after destroying.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class Colliders : public PhysicsFixture {
public:
    /// A static object at the origin carrying collider T, set up by `setup`.
    template <class T, class F> T& platform(F setup) {
        // The object gets no body, which makes its collider static. Its name matters too: the
        // shape table finds it by "Platform" to remove it, and the bad-outline test expects that
        // name in the logged message.
        GameObject& o = object("Platform", {0, 0});
        T& c = o.addComponent<T>();
        setup(c);
        return c;
    }
    // Returns the height of the ball's centre, not of its underside, so a caller adds the radius
    // to the surface it expects. The start height is fixed at y = 4, so a shape reaching that high
    // overlaps the ball from the beginning.
    float dropBallOn(float x, float radius = 0.25f) {
        GameObject& b = ball("Ball", {x, 4}, radius);
        steps(150);
        float y = at(b).y;
        world().destroy(&b);
        // Lets the destroyed ball really leave before the next drop, which may use the same
        // column.
        steps(1);
        return y;
    }
};

TEST_F(Colliders, EachShapeStopsAFallingBallAtItsTop) {
    struct Case {
        const char* name;
        std::function<void(Colliders&)> make;
        float x, top; // where the ball lands and the shape's top there
    };
    std::vector<Case> cases = {
        {"box", [](Colliders& t) { t.platform<BoxCollider2D>([](BoxCollider2D& c) { c.setSize({2, 1}); }); }, 0.5f, 0.5f},
        {"boxWithOffset",
         [](Colliders& t) {
             t.platform<BoxCollider2D>([](BoxCollider2D& c) {
                 c.setSize({2, 1});
                 c.setOffset({0, 1});
             });
         },
         0.f, 1.5f},
        {"circle", [](Colliders& t) { t.platform<CircleCollider2D>([](CircleCollider2D& c) { c.setRadius(1); }); }, 0.f, 1.f},
        {"verticalCapsule",
         [](Colliders& t) { t.platform<CapsuleCollider2D>([](CapsuleCollider2D& c) { c.setSize({1, 3}); }); }, 0.f, 1.5f},
        {"horizontalCapsule",
         [](Colliders& t) {
             t.platform<CapsuleCollider2D>([](CapsuleCollider2D& c) {
                 c.setSize({3, 1});
                 c.setDirection(CapsuleDirection2D::Horizontal);
             });
         },
         0.f, 0.5f},
        {"edge",
         [](Colliders& t) { t.platform<EdgeCollider2D>([](EdgeCollider2D& c) { c.setPoints({{-2, 0}, {0, 0.5f}, {2, 0}}); }); },
         0.f, 0.5f},
        {"polygon",
         [](Colliders& t) {
             t.platform<PolygonCollider2D>([](PolygonCollider2D& c) { c.setPath(0, {{-1, 0}, {1, 0}, {0, 2}}); });
         },
         0.f, 2.f},
    };
    for (const Case& c : cases) {
        c.make(*this);
        // Uses the default radius of 0.25, the same number added to the top below. For the offset
        // box that gives 1 + 0.5 + 0.25 = 1.75.
        float y = dropBallOn(c.x);
        // A ball resting on a peak sits a radius above it (a little less where it rolls off).
        EXPECT_NEAR(y, c.top + 0.25f, 0.05f) << c.name;
        // Without this the next shape would share the origin with the old one and the ball would
        // land on whichever is higher.
        world().destroy(world().find("Platform"));
        steps(1);
    }
}

TEST_F(Colliders, AnEdgeIsSolidFromBelowToo) {
    platform<EdgeCollider2D>([](EdgeCollider2D& c) { c.setPoints({{-3, 2}, {0, 2}, {3, 2}}); });
    GameObject& b = ball("Rising", {0, 0}, 0.25f);
    // Reversed gravity drives the ball up against the edge at y = 2, so its centre should stop one
    // radius short, at 1.75.
    b.getComponent<RigidBody2D>()->setGravityScale(-1);
    steps(100);
    EXPECT_NEAR(at(b).y, 1.75f, 0.02f);
}

TEST_F(Colliders, ShapeChangesTakeEffectAtOnce) {
    auto& box = platform<BoxCollider2D>([](BoxCollider2D& c) { c.setSize({1, 1}); });
    EXPECT_FALSE(Physics2D::overlapPoint({2, 0}));
    // No step runs between the setters and the queries, so each setter has to rebuild the shape
    // itself. The point at x = 2 lies outside a half width of 0.5 and inside one of 2.5.
    box.setSize({5, 1});
    EXPECT_EQ(Physics2D::overlapPoint({2, 0}), &box);
    box.setOffset({0, 3});
    EXPECT_FALSE(Physics2D::overlapPoint({2, 0}));
    EXPECT_EQ(Physics2D::overlapPoint({2, 3}), &box);

    auto& circle = object("Round", {10, 0}).addComponent<CircleCollider2D>();
    EXPECT_FALSE(Physics2D::overlapPoint({10, 0.8f}));
    circle.setRadius(1);
    EXPECT_EQ(Physics2D::overlapPoint({10, 0.8f}), &circle);
}

TEST_F(Colliders, ABallFallsThroughOnceItsSupportIsDisabledRemovedOrATrigger) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider2D&)> change;
    } cases[] = {
        {"disabled", [](BoxCollider2D& c) { c.setEnabled(false); }},
        {"trigger", [](BoxCollider2D& c) { c.setIsTrigger(true); }},
        {"removed", [](BoxCollider2D& c) { c.gameObject().world().destroy(&c); }},
        {"objectInactive", [](BoxCollider2D& c) { c.gameObject().setActive(false); }},
    };
    for (const Case& c : cases) {
        auto& support = platform<BoxCollider2D>([](BoxCollider2D& b) { b.setSize({4, 1}); });
        // Taken before the change because the "removed" case destroys the collider, after which
        // support can no longer be used to reach its object.
        GameObject& holder = support.gameObject();
        GameObject& b = ball("Ball", {0, 1}, 0.25f);
        steps(100);
        // Proves the ball was held first, at 0.5 + 0.25; otherwise a ball that missed the box
        // would pass the fall check. A resting body can fall asleep, so the later fall also shows
        // that the change wakes it.
        ASSERT_NEAR(at(b).y, 0.75f, 0.02f) << c.name;
        c.change(support);
        steps(50);
        EXPECT_LT(at(b).y, -2.f) << c.name;
        world().destroy(&b);
        world().destroy(&holder);
        steps(1);
    }
}

TEST_F(Colliders, BoundsAreTheWorldBoxOfTheShapes) {
    GameObject& o = object("Turned", {2, 1});
    o.transform().setRotation(45);
    o.transform().setLocalScale({2, 2, 1});
    auto& box = o.addComponent<BoxCollider2D>();
    Bounds2D b = box.bounds();
    EXPECT_NEAR(b.center.x, 2.f, 1e-4f);
    EXPECT_NEAR(b.center.y, 1.f, 1e-4f);
    // Extents are half sizes. The default unit box scaled by 2 has sides of 2, and turned by 45
    // degrees it reaches half its diagonal, about 1.414, along each axis. The two contains checks
    // bracket that value with 1.4 and 1.5.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(b.max().y, 1.f + std::sqrt(2.f), 1e-4f);
    EXPECT_TRUE(b.contains({2 + 1.4f, 1}));
    EXPECT_FALSE(b.contains({2 + 1.5f, 1}));
    auto& circle = object("Round", {0, 0}).addComponent<CircleCollider2D>();
    circle.setOffset({1, 0});
    EXPECT_NEAR(circle.bounds().min().x, 0.5f, 1e-5f);
}

TEST_F(Colliders, ChildCollidersMoveWithTheNearestAncestorBody) {
    ground();
    GameObject& car = object("Car", {0, 3});
    auto& body = car.addComponent<RigidBody2D>();
    GameObject& hull = object("Hull", {0, 3}, &car);
    // Positions are world positions even with a parent given. The hull between bumper and car has
    // no body, so the search for a body has to go on past it to the car.
    GameObject& bumper = object("Bumper", {1.5f, 3}, &hull);
    auto& hullBox = hull.addComponent<BoxCollider2D>();
    hullBox.setSize({2, 1});
    auto& bumperBox = bumper.addComponent<BoxCollider2D>();
    EXPECT_EQ(hullBox.attachedRigidbody(), &body);
    EXPECT_EQ(bumperBox.attachedRigidbody(), &body);
    steps(150);
    EXPECT_NEAR(at(car).y, 0.5f, 0.02f) << "the child boxes carry the body's object";
    EXPECT_NEAR(at(bumper).x, 1.5f, 0.05f);
    EXPECT_NEAR(at(bumper).y, 0.5f, 0.05f);
    auto lonely = object("Static", {10, 0}).addComponent<BoxCollider2D>().attachedRigidbody();
    EXPECT_EQ(lonely, nullptr);
}

TEST_F(Colliders, AChildColliderMovedByCodeIsRebuiltWhereItNowIs) {
    GameObject& car = object("Car", {0, 0});
    car.addComponent<RigidBody2D>().setBodyType(BodyType2D::Kinematic);
    GameObject& blade = object("Blade", {1, 0}, &car);
    auto& box = blade.addComponent<BoxCollider2D>();
    steps(1);
    EXPECT_EQ(Physics2D::overlapPoint({1, 0}), &box);
    blade.transform().setLocalPosition({4, 0, 0});
    // The scaled box spans x = 2.5 to 5.5, so the query at 5.4 succeeds only if both the move and
    // the scale were picked up; unscaled it would end at 4.5.
    blade.transform().setLocalScale({3, 1, 1});
    steps(1);
    EXPECT_FALSE(Physics2D::overlapPoint({1, 0}));
    EXPECT_EQ(Physics2D::overlapPoint({5.4f, 0}), &box);
}

TEST_F(Colliders, ABodyAddedLaterTakesTheCollidersBelowItAndGivesThemBackWhenRemoved) {
    GameObject& crate = object("Crate", {0, 5});
    GameObject& lid = object("Lid", {0, 5.6f}, &crate);
    auto& box = crate.addComponent<BoxCollider2D>();
    auto& lidBox = lid.addComponent<BoxCollider2D>();
    lidBox.setSize({1, 0.2f});
    steps(10);
    EXPECT_FLOAT_EQ(at(crate).y, 5.f) << "static without a body";
    auto& body = crate.addComponent<RigidBody2D>();
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_EQ(lidBox.attachedRigidbody(), &body);
    steps(10);
    EXPECT_LT(at(crate).y, 5.f);
    world().destroy(&body); // at the end of the next frame
    steps(1);
    // Read after the step because the body still exists during that frame and may move the crate
    // once more.
    float y = at(crate).y;
    steps(10);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(at(crate).y, y);
    // The crate's own box ends 0.5 above its centre, so a hit at 0.6 can come only from the lid.
    EXPECT_EQ(Physics2D::overlapPoint({0, y + 0.6f}), &lidBox) << "the lid stays in the world, now static";
}

// The U outline: a 6 x 4 block with a 2-wide, 3-deep notch in the middle of its top.
std::vector<Vec2> uOutline() {
    // Twenty points, some of them in the middle of straight sides, exceed the eight vertices Box2D
    // allows one polygon by default, and the notch makes the outline concave. It therefore cannot
    // be passed on as a single polygon shape.
    return {{-3, 0}, {-1.5f, 0}, {0, 0}, {1.5f, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 4},
            {1, 4}, {1, 2.5f}, {1, 1}, {0, 1}, {-1, 1}, {-1, 2.5f}, {-1, 4}, {-2, 4}, {-3, 4}, {-3, 2}};
}

TEST_F(Colliders, AConcaveOutlineCollidesLikeItsShapeNotItsHull) {
    auto& poly = platform<PolygonCollider2D>([](PolygonCollider2D& c) { c.setPath(0, uOutline()); });
    ASSERT_EQ(poly.getPath(0).size(), 20u);
    EXPECT_NEAR(dropBallOn(0, 0.3f), 1.3f, 0.02f) << "rests at the bottom of the notch";
    // The post's top is at y = 4, where the drop starts, so the ball begins half sunk in it and
    // has to be pushed up to 4.3.
    EXPECT_NEAR(dropBallOn(-2.5f, 0.3f), 4.3f, 0.05f) << "rests on a post";
    EXPECT_FALSE(Physics2D::overlapPoint({0, 2})) << "the notch is empty";
    EXPECT_EQ(Physics2D::overlapPoint({0, 0.5f}), &poly);
}

TEST_F(Colliders, AMirroredAndScaledOutlineKeepsItsNotch) {
    auto& poly = platform<PolygonCollider2D>([](PolygonCollider2D& c) {
        std::vector<Vec2> shifted = uOutline();
        // The plain outline is symmetric about x = 0, so mirroring it would change nothing
        // visible. Mirroring also reverses the order in which the points wind.
        for (Vec2& p : shifted) p.x += 3; // the notch between x = 2 and 4
        c.setPath(0, shifted);
    });
    poly.transform().setLocalScale({-1, 0.5f, 1});
    steps(1);
    EXPECT_FALSE(Physics2D::overlapPoint({-3, 1.5f})) << "notch mirrored to x = -4 .. -2, squashed to y 0.5 .. 2";
    EXPECT_EQ(Physics2D::overlapPoint({-3, 0.25f}), &poly);
    EXPECT_EQ(Physics2D::overlapPoint({-5.5f, 1.5f}), &poly);
    EXPECT_NEAR(dropBallOn(-3, 0.3f), 0.8f, 0.02f);
}

TEST_F(Colliders, ReplacingAPathAtRunTimeDropsWhatRestedOnTheCutPart) {
    auto& poly = platform<PolygonCollider2D>([](PolygonCollider2D& c) { c.setPath(0, {{-3, 0}, {3, 0}, {3, 1}, {-3, 1}}); });
    GameObject& b = ball("Ball", {2, 2}, 0.25f);
    steps(150);
    ASSERT_NEAR(at(b).y, 1.25f, 0.02f);
    // Together with the height this shows the ball at rest, so the later fall comes from the cut
    // and not from leftover motion.
    ASSERT_FALSE(b.getComponent<RigidBody2D>()->velocity().y < -0.01f);
    // Cut away the right half.
    poly.setPath(0, {{-3, 0}, {0, 0}, {0, 1}, {-3, 1}});
    EXPECT_FALSE(Physics2D::overlapPoint({2, 0.5f})) << "rebuilt at once";
    steps(50);
    EXPECT_LT(at(b).y, -1.f);
}

TEST_F(Colliders, ABadOutlineIsLeftOutWithAClearError) {
    LogCapture log;
    auto& poly = platform<PolygonCollider2D>([](PolygonCollider2D& c) {
        // The first path is a bow tie whose diagonals cross at (1, 1). The point queried below,
        // (1, 0.5), lies inside its hull but outside both wings, so a hull built in its place
        // would be noticed.
        c.setPaths({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {{5, 0}, {6, 0}, {6, 1}}});
    });
    EXPECT_TRUE(log.contains(LogLevel::Error, "PolygonCollider2D on 'Platform', path 0: the outline crosses itself"));
    EXPECT_FALSE(Physics2D::overlapPoint({1, 0.5f}));
    EXPECT_EQ(Physics2D::overlapPoint({5.8f, 0.2f}), &poly) << "the good path still counts";
    // Two paths exist, with indices 0 and 1, so index 3 must be reported instead of growing the
    // list.
    poly.setPath(3, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no path 3"));
}

TEST_F(Colliders, TinyOrFlatShapesAreSkippedWithoutTrouble) {
    auto& box = platform<BoxCollider2D>([](BoxCollider2D& c) { c.setSize({0, 0}); });
    box.transform().setLocalScale({1e-4f, 1e-4f, 1});
    auto& edge = object("Dot", {3, 0}).addComponent<EdgeCollider2D>();
    edge.setPoints({{0, 0}, {0.001f, 0}, {0.002f, 0}});
    auto& circle = object("Speck", {6, 0}).addComponent<CircleCollider2D>();
    circle.setRadius(0);
    auto& flat = object("Flat", {9, 0}).addComponent<PolygonCollider2D>();
    flat.transform().setLocalScale({1, 0, 1});
    GameObject& b = ball("Ball", {0, 1});
    steps(60);
    // Only the zero-sized box is under the ball; the edge, circle and flattened polygon stand
    // aside and are there to show that such shapes can be built and stepped.
    EXPECT_LT(at(b).y, -5.f);
}

} // namespace
