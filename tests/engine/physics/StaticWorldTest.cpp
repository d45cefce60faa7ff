// The colliders without a body (the static world) in numbers: many of them, some removed and
// others added in their place, all still solid where they are and gone where they were removed.

#include "PhysicsFixture.h"

#include "engine/physics/Physics2D.h"

#include <vector>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class StaticWorld : public PhysicsFixture {
public:
    // A row of one-metre tiles, each its own static object, tops at y = 0.
    std::vector<GameObject*> tiles(int n, float fromX) {
        std::vector<GameObject*> row;
        for (int i = 0; i < n; ++i) row.push_back(&ground({fromX + float(i) + 0.5f, -0.5f}, {1, 1}));
        return row;
    }
    // What a ray straight down finds at x.
    const Collider2D* below(float x) {
        auto hit = Physics2D::raycast({x, 5}, {0, -1}, 10);
        return hit ? hit->collider : nullptr;
    }
};

TEST_F(StaticWorld, ManyTilesStaySolidAsSomeAreRemovedAndOthersAdded) {
    std::vector<GameObject*> row = tiles(200, 0);
    steps(1);
    for (int i : {0, 31, 32, 100, 199})
        EXPECT_EQ(below(float(i) + 0.5f), row[i]->getComponent<Collider2D>()) << "tile " << i;
    // Every other tile of the first half goes; a new row is laid beyond the old one.
    for (int i = 0; i < 100; i += 2) world().destroy(row[size_t(i)]);
    steps(1);
    std::vector<GameObject*> more = tiles(80, 300);
    steps(1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(below(float(i) + 0.5f) != nullptr, i % 2 == 1) << "tile " << i;
    for (int i : {0, 40, 79}) EXPECT_EQ(below(300.f + float(i) + 0.5f), more[size_t(i)]->getComponent<Collider2D>());
    // Balls rest on an old tile, on one laid among the removed ones' places and on a new one.
    GameObject& a = ball("A", {151.5f, 2}, 0.25f);
    GameObject& b = ball("B", {1.5f, 2}, 0.25f);
    GameObject& c = ball("C", {350.5f, 2}, 0.25f);
    GameObject& d = ball("D", {2.5f, 2}, 0.25f); // over a removed tile: falls through
    steps(150);
    EXPECT_NEAR(at(a).y, 0.25f, 0.02f);
    EXPECT_NEAR(at(b).y, 0.25f, 0.02f);
    EXPECT_NEAR(at(c).y, 0.25f, 0.02f);
    EXPECT_LT(at(d).y, -1.f);
}

TEST_F(StaticWorld, AMovedTileIsSolidOnlyWhereItWasMovedTo) {
    std::vector<GameObject*> row = tiles(64, 0);
    steps(1);
    row[40]->transform().setPosition({100.5f, -0.5f, 0});
    steps(1);
    EXPECT_EQ(below(40.5f), nullptr);
    EXPECT_EQ(below(100.5f), row[40]->getComponent<Collider2D>());
    GameObject& ballOnIt = ball("Ball", {100.5f, 2}, 0.25f);
    steps(150);
    EXPECT_NEAR(at(ballOnIt).y, 0.25f, 0.02f);
}

} // namespace
