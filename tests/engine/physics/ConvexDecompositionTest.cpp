/*
 * Feeds outlines to decomposeConvex with a limit of 8 corners per piece and judges the result by
 * its geometry, not against a stored list of pieces. Good outlines share one parameterised test,
 * where area and inside help to show that the pieces tile the outline; bad ones share another,
 * which wants no pieces and a fitting reason. Two plain tests pin piece and corner counts.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Outline = std::vector<Vec2>;

// Shoelace sum, so the sign carries the winding: the unit square gives 1 counter-clockwise and -1
// clockwise.
float area(const Outline& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

bool inside(const Outline& poly, Vec2 q) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // Even-odd rule: an edge crossed by the ray from q towards +x flips the answer. Using the
        // same strict > on both ends puts a corner at q's height on one side and skips level
        // edges, so b.y - a.y is not 0 in the division.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

Outline reversed(Outline p) {
    std::reverse(p.begin(), p.end());
    return p;
}

// A U: a 6 x 4 block with a 2-wide notch 3 deep, with extra points along its straight sides.
Outline uShape() {
    return {{0, 0}, {1.5f, 0}, {3, 0}, {4.5f, 0}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {5, 4},
            {4, 4}, {4, 2.5f}, {4, 1}, {3, 1}, {2, 1}, {2, 2.5f}, {2, 4}, {1, 4}, {0, 4}, {0, 2}};
}

// A comb: a spine along the bottom with four teeth.
Outline comb() {
    Outline p{{0, 0}, {9, 0}, {9, 3}};
    // Runs right to left to keep the order counter-clockwise, one notch per turn: t = 3 gives x =
    // 7, a notch from x = 7 to 8 reaching down to y = 1.
    for (int t = 3; t >= 0; --t) {
        float x = 2.f * t + 1;
        p.push_back({x + 1, 3});
        p.push_back({x + 1, 1});
        p.push_back({x, 1});
        p.push_back({x, 3});
    }
    p.push_back({0, 3});
    return p;
}

Outline star(int points) {
    Outline p;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 ? 1.f : 3.f;
        float a = float(i) * 3.14159265f / points;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

Outline circle(int corners) {
    Outline p;
    for (int i = 0; i < corners; ++i) {
        float a = float(i) * 2 * 3.14159265f / corners;
        p.push_back({2 * std::cos(a), 2 * std::sin(a)});
    }
    return p;
}

struct Good {
    const char* name;
    Outline outline;
};

class Splits : public ::testing::TestWithParam<Good> {};

TEST_P(Splits, IntoConvexPiecesThatTileTheOutline) {
    const Outline& outline = GetParam().outline;
    ConvexPieces r = decomposeConvex(outline, 8);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_FALSE(r.pieces.empty());
    float total = 0;
    for (const Outline& piece : r.pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), 8u);
        for (size_t i = 0; i < piece.size(); ++i) {
            Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            // Strictly positive, so a straight corner left in a piece fails as well as a reflex
            // one.
            EXPECT_GT((b - a).x * (c - b).y - (b - a).y * (c - b).x, 0.f) << "convex, counter-clockwise";
            EXPECT_TRUE(std::find(outline.begin(), outline.end(), a) != outline.end()) << "corners of the outline only";
        }
        total += area(piece);
        Vec2 centre;
        for (Vec2 v : piece) centre += v;
        centre = centre / float(piece.size());
        EXPECT_TRUE(inside(outline, centre)) << "no piece outside the outline";
    }
    // A clockwise outline has a negative area while its pieces must still be counter-clockwise,
    // hence fabs.
    EXPECT_NEAR(total, std::fabs(area(outline)), 1e-3f * std::fabs(area(outline))) << "pieces neither overlap nor leave gaps";
}

// gtest builds the test names from the name field, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outlines, Splits,
                         ::testing::Values(Good{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                           Good{"clockwiseSquare", reversed({{0, 0}, {1, 0}, {1, 1}, {0, 1}})},
                                           Good{"uShape", uShape()}, Good{"clockwiseU", reversed(uShape())},
                                           Good{"comb", comb()}, Good{"star", star(5)},
                                           Good{"circle32", circle(32)},
                                           Good{"closedWithRepeatedFirst", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvexDecomposition, AConcaveOutlineNeedsFewPieces) {
    EXPECT_EQ(decomposeConvex(uShape(), 8).pieces.size(), 3u) << "two posts and the base";
    // Cuts between corners keep the sum of (corners - 2): the circle has 30, a piece of 8 uses up
    // 6, so 5 is the least possible.
    EXPECT_EQ(decomposeConvex(circle(32), 8).pieces.size(), 5u);
}

TEST(ConvexDecomposition, StraightRunsAndRepeatsAreDropped) {
    // The doubled (1, 0) and the mid-side points (2, 1) and (0, 1) go, which leaves a square's
    // four corners.
    ConvexPieces r = decomposeConvex({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 1}}, 8);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_EQ(r.pieces[0].size(), 4u);
}

struct Bad {
    const char* name;
    Outline outline;
    const char* reason;
};

class Refuses : public ::testing::TestWithParam<Bad> {};

TEST_P(Refuses, WithAClearReason) {
    ConvexPieces r = decomposeConvex(GetParam().outline, 8);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.pieces.empty());
    EXPECT_NE(r.error.find(GetParam().reason), std::string::npos) << r.error;
}

// Touching counts as crossing: figureEight passes through (1, 1) twice, and cornerOnAnEdge has (2,
// 0) on its bottom side.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Refuses,
    ::testing::Values(Bad{"bowTie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "crosses itself"},
                      Bad{"figureEight", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, "crosses itself"},
                      Bad{"cornerOnAnEdge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, "crosses itself"},
                      Bad{"twoPoints", {{0, 0}, {1, 1}}, "fewer than 3"},
                      Bad{"empty", {}, "fewer than 3"},
                      Bad{"allOnALine", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, "fewer than 3"},
                      Bad{"notANumber", {{0, 0}, {1, 0}, {NAN, 1}}, "finite"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
