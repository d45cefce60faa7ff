#include "PhysicsFixture.h"

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class Queries : public PhysicsFixture {
protected:
    Collider2D& wall(const char* name, float x, int layer, bool trigger = false) {
        GameObject& o = object(name, {x, 0});
        o.setLayer(layer);
        auto& box = o.addComponent<BoxCollider2D>();
        box.setSize({1, 4});
        box.setIsTrigger(trigger);
        return box;
    }
};

TEST_F(Queries, ARayReportsTheFirstColliderItMeets) {
    Collider2D& near = wall("Near", 3, 0);
    wall("Far", 6, 0);
    auto hit = Physics2D::raycast({0, 0}, {2, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.f, 1e-4f);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->fraction, 0.25f, 1e-5f);
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 2)) << "too short";
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {-1, 0})) << "nothing behind";
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {0, 0})) << "no direction";
    ASSERT_TRUE(Physics2D::raycast({0, 0}, {1, 0}));
    EXPECT_NEAR(Physics2D::raycast({0, 0}, {1, 0})->distance, 2.5f, 1e-3f) << "an endless ray";
}

TEST_F(Queries, LayerMasksAndTriggersDecideWhatIsHit) {
    Collider2D& water = wall("Water", 2, 4, true);
    Collider2D& enemy = wall("Enemy", 4, 10);
    Collider2D& rock = wall("Rock", 6, 0);
    struct Case {
        uint32_t mask;
        bool triggers;
        Collider2D* first;
    } cases[] = {
        {~0u, true, &water},
        {~0u, false, &enemy},
        {1u << 10, true, &enemy},
        {1u << 0, true, &rock},
        {(1u << 0) | (1u << 4), true, &water},
        {1u << 5, true, nullptr},
    };
    for (const Case& c : cases) {
        Physics2D::setQueriesHitTriggers(c.triggers);
        auto hit = Physics2D::raycast({0, 0}, {1, 0}, 20, c.mask);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.first) << c.mask << " " << c.triggers;
        auto line = Physics2D::linecast({0, 0}, {20, 0}, c.mask);
        EXPECT_EQ(line ? line->collider : nullptr, c.first) << c.mask << " " << c.triggers;
    }
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
    Collider2D& a = wall("A", 6, 0);
    Collider2D& b = wall("B", 2, 0);
    Collider2D& c = wall("C", 4, 0);
    auto hits = Physics2D::raycastAll({0, 0}, {1, 0}, 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &b);
    EXPECT_EQ(hits[1].collider, &c);
    EXPECT_EQ(hits[2].collider, &a);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4f);
}

TEST_F(Queries, ALinecastCoversExactlyTheSegment) {
    Collider2D& w = wall("W", 3, 0);
    EXPECT_FALSE(Physics2D::linecast({0, 0}, {2.4f, 0}));
    auto hit = Physics2D::linecast({0, 0}, {2.6f, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &w);
    EXPECT_NEAR(hit->fraction, 2.5f / 2.6f, 1e-5f);
    EXPECT_FALSE(Physics2D::linecast({1, 1}, {1, 1})) << "a segment of no length meets nothing";
    auto back = Physics2D::linecast({5, 0}, {0, 0});
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->point.x, 3.5f, 1e-4f);
}

// What particles did before they had a cast of their own: a linecast, and past a trigger the
// nearest solid collider of raycastAll. The one cast must pick the same collider, point and normal
// to the bit, ties included, or recorded level solutions stop replaying.
std::optional<RaycastHit2D> linecastThenRaycastAll(Vec2 from, Vec2 to, uint32_t mask) {
    auto hit = Physics2D::linecast(from, to, mask);
    if (!hit || !hit->collider->isTrigger()) return hit;
    const Vec2 d = to - from;
    for (const RaycastHit2D& h : Physics2D::raycastAll(from, d.normalized(), d.length(), mask))
        if (!h.collider->isTrigger()) return h;
    return std::nullopt;
}

void expectSameHit(const std::optional<RaycastHit2D>& got, const std::optional<RaycastHit2D>& want, const std::string& what) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (!got) return;
    EXPECT_EQ(got->collider->gameObject().name(), want->collider->gameObject().name()) << what;
    EXPECT_EQ(got->point, want->point) << what;
    EXPECT_EQ(got->normal, want->normal) << what;
    EXPECT_EQ(got->fraction, want->fraction) << what;
    EXPECT_EQ(got->distance, want->distance) << what;
}

class SolidLinecast : public Queries {
protected:
    // Two boxes sharing an edge at x = 2.5 (a segment along y = 0 meets both at once), a mist
    // trigger before them, a trigger exactly on their face, rocks on another layer, a round stone
    // and a slope of edges.
    void SetUp() override {
        Queries::SetUp();
        box("Upper", {3, 1}, {1, 2});
        box("Lower", {3, -1}, {1, 2});
        box("Mist", {1, 0}, {0.5f, 10}).setIsTrigger(true);
        box("Veil", {2.4f, 3}, {0.2f, 1}).setIsTrigger(true);
        box("Face", {2.6f, 3}, {0.2f, 1});
        box("Rock", {6, 2}, {1, 1}).gameObject().setLayer(3);
        object("Stone", {5, -3}).addComponent<CircleCollider2D>().setRadius(0.75f);
        object("Slope", {0, -5}).addComponent<EdgeCollider2D>().setPoints({{-4, 0}, {2, 1}, {9, 1}});
    }
    BoxCollider2D& box(const char* name, Vec2 at, Vec2 size) {
        auto& b = object(name, at).addComponent<BoxCollider2D>();
        b.setSize(size);
        return b;
    }
    void expectLikeBefore(Vec2 from, Vec2 to, uint32_t mask) {
        std::ostringstream what;
        what << "(" << from.x << ", " << from.y << ") -> (" << to.x << ", " << to.y << ") mask " << mask;
        const auto before = linecastThenRaycastAll(from, to, mask);
        expectSameHit(physics->solidLinecast(from, to, mask), before, what.str());
        const Vec2 lo{std::min(from.x, to.x), std::min(from.y, to.y)}, hi{std::max(from.x, to.x), std::max(from.y, to.y)};
        expectSameHit(physics->solidCaster(lo, hi, mask).cast(from, to), before, what.str() + ", its own box");
        expectSameHit(physics->solidCaster({-20, -20}, {20, 20}, mask).cast(from, to), before, what.str() + ", the field's box");
    }
};

TEST_F(SolidLinecast, PassesTriggersAndPicksTiesAsBefore) {
    struct Case {
        Vec2 from, to;
        const char* hits; // null: nothing
    } cases[] = {
        // The shared edge: Box2D's tree reports Upper then Lower; a linecast keeps the last of equals,
        // raycastAll (after a linecast stopped at the mist) the first.
        {{1.5f, 0}, {5, 0}, "Lower"},
        {{0, 0}, {5, 0}, "Upper"},
        {{0, 1}, {5, 1}, "Upper"},
        {{0, -1}, {5, -1}, "Lower"},
        {{0, 3}, {5, 3}, "Face"},       // the veil before the face is passed
        {{2.4f, 3}, {5, 3}, "Face"},    // starting inside a trigger
        {{0, 2}, {0.9f, 2}, nullptr},   // ends inside the mist: only triggers met
        {{5, -3.9f}, {5, 6}, "Stone"},
        {{-3, 0}, {-3, -9}, "Slope"},
        {{6, 9}, {6, 0}, "Rock"},
        {{3, 0}, {3, 0}, nullptr},      // no length
        {{0, 0}, {NAN, 0}, nullptr},
        {{INFINITY, 0}, {0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        auto hit = physics->solidLinecast(c.from, c.to, Physics2D::kAllLayers);
        if (c.hits) {
            ASSERT_TRUE(hit) << c.hits;
            EXPECT_EQ(hit->collider->gameObject().name(), c.hits);
        }
        expectLikeBefore(c.from, c.to, Physics2D::kAllLayers);
    }
    auto mask = ~(1u << 3);
    EXPECT_FALSE(physics->solidLinecast({6, 9}, {6, 2.6f}, mask)) << "the rock's layer masked out";
    auto tie = physics->solidLinecast({1.5f, 0}, {5, 0}, Physics2D::kAllLayers);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->point, Vec2(2.5f, 0));
}

TEST_F(SolidLinecast, ACasterOverCrowdedGroundAnswersAsTheTree) {
    // A hundred stones under a shower: more than the caster tests one by one.
    for (int i = 0; i < 100; ++i) {
        GameObject& stone = object("Pebble" + std::to_string(i), {-10 + 0.2f * i, 8});
        stone.addComponent<CircleCollider2D>().setRadius(0.12f);
        if (i % 7 == 0) stone.getComponent<CircleCollider2D>()->setIsTrigger(true);
    }
    // Few segments: each walks the tree. As many segments as stones: the stones go into the grid.
    for (size_t segments : {1, 400}) {
        const auto caster = physics->solidCaster({-12, 7}, {12, 12}, Physics2D::kAllLayers, segments);
        for (float x = -11; x <= 11; x += 0.07f) {
            const Vec2 from{x, 11}, to{x + 0.05f, 7.5f};
            expectSameHit(caster.cast(from, to), linecastThenRaycastAll(from, to, Physics2D::kAllLayers),
                          std::to_string(segments) + " segments, " + std::to_string(x));
        }
    }
}

TEST_F(SolidLinecast, ACasterBinningItsCollidersMissesNoneOfThem) {
    // Small stones scattered over the field (some of them triggers) and a long beam lying across
    // many of the caster's cells, all within what the caster tests one by one.
    for (int i = 0; i < 40; ++i) {
        GameObject& stone = object("Grit" + std::to_string(i), {-7 + 0.37f * i, -2.5f + 0.61f * (i % 9)});
        stone.addComponent<CircleCollider2D>().setRadius(0.05f + 0.01f * (i % 5));
        if (i % 6 == 0) stone.getComponent<CircleCollider2D>()->setIsTrigger(true);
    }
    box("Beam", {1, 4}, {14, 0.1f});
    // Each set of moves is cast through one caster over the box around them all, as an emitter
    // does: the moves at its edges end a rounding away from the grid.
    using Moves = std::vector<std::pair<Vec2, Vec2>>;
    const auto lattice = [](float length, int headings) {
        Moves moves;
        for (float x = -8; x <= 8; x += 0.41f)
            for (float y = -6; y <= 5; y += 0.47f)
                for (int heading = 0; heading < headings; ++heading) {
                    const float a = deg2rad(360.f / float(headings) * float(heading) + 10.f);
                    moves.push_back({{x, y}, Vec2{x, y} + Vec2{std::cos(a), std::sin(a)} * length});
                }
        return moves;
    };
    Moves along, down;
    for (float t = -8; t <= 8; t += 0.13f) {
        along.push_back({{t, 0.2f}, {t + 0.9f, 0.2f}});
        along.push_back({{-t, 0.2f}, {-t - 4.f, 0.2f}});
        down.push_back({{0.3f, t * 0.7f}, {0.3f, t * 0.7f - 0.6f}});
    }
    const struct {
        const char* what;
        Moves moves;
    } sets[] = {
        {"short moves over the field, many crossing a cell's border", lattice(0.15f, 8)},
        {"long moves across many cells", lattice(19.f, 8)},
        {"moves along a line: a box of no height, one row of cells", along},
        {"moves down a line: a box of no width, one column of cells", down},
        {"one move: its own box", {{{-6.2f, 4.3f}, {7.9f, -5.2f}}}},
    };
    for (const auto& set : sets) {
        Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
        for (const auto& [from, to] : set.moves)
            for (Vec2 e : {from, to}) {
                lo = {std::min(lo.x, e.x), std::min(lo.y, e.y)};
                hi = {std::max(hi.x, e.x), std::max(hi.y, e.y)};
            }
        const auto caster = physics->solidCaster(lo, hi, Physics2D::kAllLayers);
        for (const auto& [from, to] : set.moves) {
            std::ostringstream what;
            what << set.what << ": (" << from.x << ", " << from.y << ") -> (" << to.x << ", " << to.y << ")";
            expectSameHit(caster.cast(from, to), linecastThenRaycastAll(from, to, Physics2D::kAllLayers), what.str());
            if (HasFailure()) return;
        }
    }
}

TEST_F(SolidLinecast, ACasterFindsHitsRightAtTheEndOfAMoveFarFromTheOrigin) {
    // Far out a float step is large, and a move ending on a face, or a few steps either side of
    // it, is where a caster that left out a collider near the segment's end would show.
    box("Far", {5000, 300}, {1, 1});
    box("Near", {0.25f, 0.25f}, {0.02f, 0.02f});
    for (const auto& [from, face] : {std::pair{Vec2{4990, 300.1f}, Vec2{4999.5f, 300.1f}}, {Vec2{0.2f, 0.1f}, Vec2{0.24f, 0.25f}}})
        for (int steps = -3; steps <= 3; ++steps) {
            Vec2 to = face;
            for (int i = 0; i < std::abs(steps); ++i) to.x = std::nextafter(to.x, steps < 0 ? -INFINITY : INFINITY);
            const Vec2 lo{std::min(from.x, to.x), std::min(from.y, to.y)}, hi{std::max(from.x, to.x), std::max(from.y, to.y)};
            expectSameHit(physics->solidCaster(lo, hi, Physics2D::kAllLayers).cast(from, to),
                          linecastThenRaycastAll(from, to, Physics2D::kAllLayers), std::to_string(to.x));
        }
}

TEST_F(SolidLinecast, ACasterSortingItsCollidersFindsHitsRightAtTheirFacesFromEverySide) {
    // A lattice of small teeth, sorted into cells, and short moves towards each tooth from each
    // side ending a little short of its face, on it, or a little past it: a cell that told a move
    // nothing was near it when a tooth was would show here.
    for (int i = 0; i < 20; ++i) box(("Tooth" + std::to_string(i)).c_str(), {float(i % 5) * 1.1f + 10, float(i / 5) * 0.9f + 10}, {0.3f, 0.2f});
    std::vector<std::pair<Vec2, Vec2>> moves;
    for (int i = 0; i < 20; ++i) {
        const Vec2 centre{float(i % 5) * 1.1f + 10, float(i / 5) * 0.9f + 10};
        for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            const float face = side.x != 0 ? 0.15f : 0.1f;
            for (float past : {-0.01f, -1e-6f, 0.f, 1e-6f, 0.01f, 0.05f, 0.12f}) {
                const Vec2 to = centre + side * (face + past), from = to + side * 0.2f;
                moves.push_back({from, to});
                moves.push_back({from + Vec2{side.y, side.x} * 0.14f, to + Vec2{side.y, side.x} * 0.14f}); // near a corner
            }
        }
    }
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const auto& [from, to] : moves)
        for (Vec2 e : {from, to}) {
            lo = {std::min(lo.x, e.x), std::min(lo.y, e.y)};
            hi = {std::max(hi.x, e.x), std::max(hi.y, e.y)};
        }
    const auto caster = physics->solidCaster(lo, hi, Physics2D::kAllLayers, moves.size());
    int hits = 0;
    for (const auto& [from, to] : moves) {
        std::ostringstream what;
        what << "(" << from.x << ", " << from.y << ") -> (" << to.x << ", " << to.y << ")";
        const auto want = linecastThenRaycastAll(from, to, Physics2D::kAllLayers);
        hits += want.has_value();
        expectSameHit(caster.cast(from, to), want, what.str());
        if (HasFailure()) return;
    }
    EXPECT_GT(hits, 100) << "the moves reaching a face hit it";
}

TEST_F(SolidLinecast, MatchesLinecastThenRaycastAllAcrossTheField) {
    // Segments from a lattice of starts in sixteen headings, short (a particle's frame) and long,
    // with and without the triggers reported, for every layer and with the rocks' layer left out.
    for (bool triggers : {true, false}) {
        Physics2D::setQueriesHitTriggers(triggers);
        for (uint32_t mask : {Physics2D::kAllLayers, ~(1u << 3), 1u << 3})
            for (float x = -2; x <= 8; x += 0.5f)
                for (float y = -6; y <= 5; y += 0.5f)
                    for (int heading = 0; heading < 16; ++heading)
                        for (float length : {0.4f, 3.f, 12.f}) {
                            const float a = deg2rad(22.5f * heading);
                            const Vec2 from{x, y};
                            expectLikeBefore(from, from + Vec2{std::cos(a), std::sin(a)} * length, mask);
                            if (HasFailure()) return;
                        }
    }
}

TEST_F(Queries, ARayHitsAnEdgeFromEitherSide) {
    GameObject& o = object("Line", {0, 0});
    auto& edge = o.addComponent<EdgeCollider2D>();
    edge.setPoints({{-5, 1}, {0, 1}, {5, 1}});
    auto down = Physics2D::raycast({1, 5}, {0, -1});
    auto up = Physics2D::raycast({1, -5}, {0, 1});
    ASSERT_TRUE(down);
    ASSERT_TRUE(up);
    EXPECT_NEAR(down->normal.y, 1.f, 1e-4f);
    EXPECT_NEAR(up->normal.y, -1.f, 1e-4f);
    EXPECT_NEAR(up->point.y, 1.f, 1e-4f);
}

TEST_F(Queries, OverlapPointFindsTheColliderHoldingAPoint) {
    GameObject& back = object("Back", {0, 0});
    back.transform().setPosition({0, 0, 5});
    auto& backBox = back.addComponent<BoxCollider2D>();
    backBox.setSize({4, 4});
    GameObject& label = object("Label", {1, 1});
    label.transform().setPosition({1, 1, -1});
    label.setLayer(5);
    auto& labelBox = label.addComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::overlapPoint({1.2f, 1.2f}), &labelBox) << "the front one (lowest z)";
    EXPECT_EQ(Physics2D::overlapPoint({-1.5f, -1.5f}), &backBox);
    EXPECT_EQ(Physics2D::overlapPoint({1.2f, 1.2f}, 1u << 0), &backBox) << "its layer masked out";
    EXPECT_EQ(Physics2D::overlapPoint({9, 9}), nullptr);
    GameObject& round = object("Round", {10, 0});
    round.addComponent<CircleCollider2D>();
    EXPECT_FALSE(Physics2D::overlapPoint({10.45f, 0.45f})) << "inside the square, outside the circle";
}

TEST_F(Queries, OverlapAreaListsTheCollidersTouchingABox) {
    Collider2D& a = wall("A", 0, 0);
    Collider2D& b = wall("B", 3, 0);
    wall("C", 10, 0);
    GameObject& round = object("Round", {5, 3});
    auto& circle = round.addComponent<CircleCollider2D>();
    auto found = Physics2D::overlapArea({-1, -1}, {4, 1});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(std::find(found.begin(), found.end(), &a), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), &b), found.end());
    EXPECT_TRUE(Physics2D::overlapArea({4.6f, 3.6f}, {4.7f, 3.7f}).empty()) << "in the circle's box corner only";
    auto inCircle = Physics2D::overlapArea({4.9f, 2.9f}, {5.1f, 3.1f});
    ASSERT_EQ(inCircle.size(), 1u);
    EXPECT_EQ(inCircle[0], &circle);
}

TEST_F(Queries, QueriesSeeBodiesWhereTheLastStepLeftThem) {
    GameObject& b = dynamicBox("Falling", {0, 5});
    steps(25);
    float y = at(b).y;
    auto hit = Physics2D::raycast({0, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-3f);
}

TEST_F(Queries, WithoutAPhysicsSystemQueriesFindNothing) {
    wall("W", 3, 0);
    eng.stop();
    eng.start();
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
    EXPECT_FALSE(Physics2D::linecast({0, 0}, {5, 0}));
    EXPECT_EQ(Physics2D::overlapPoint({3, 0}), nullptr);
    EXPECT_TRUE(Physics2D::overlapArea({0, 0}, {5, 5}).empty());
    EXPECT_EQ(Physics2D::gravity().y, -9.81f);
}

} // namespace
