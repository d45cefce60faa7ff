/*
 * Checks the engine's timekeeping and small numeric helpers against values that can be worked out
 * by hand. The clock tests run an engine for a set number of frames, while a component counts the
 * physics steps it receives. The curve, random and smoothing tests call their helpers directly and
 * need no engine.
 */
#include "support/TestEngine.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

struct StepCounter : Component {
    int steps = 0;
    float stepDelta = 0;
    void onPhysicsStep() override {
        ++steps;
        stepDelta = engine::clock().deltaTime();
    }
};

TEST(Clock, PhysicsStepsFollowTheGameTimeOwed) {
    struct Case {
        float frameSeconds;
        float timeScale;
        int frames;
        int steps;
    };
    // Each count is frames * frameSeconds * timeScale / 0.02: 120 frames of 1/60 s at scale 0.5
    // owe 1 s, so 50 steps, and a 0.1 s frame owes 5 steps at once. The tolerance of one step
    // covers rounding in the summed time.
    for (Case c : {Case{1 / 60.f, 1, 60, 50}, Case{1 / 30.f, 1, 30, 50}, Case{0.02f, 1, 100, 100}, Case{0.1f, 1, 10, 50},
                   Case{1 / 60.f, 0.5f, 120, 50}, Case{1 / 60.f, 0, 120, 0}}) {
        testing_support::TestEngine eng;
        eng.start();
        auto& s = eng->world().createObject("s").addComponent<StepCounter>();
        eng->clock().setTimeScale(c.timeScale);
        eng.frames(c.frames, c.frameSeconds);
        EXPECT_NEAR(s.steps, c.steps, 1) << c.frameSeconds << " s frames at scale " << c.timeScale;
        if (s.steps) EXPECT_FLOAT_EQ(s.stepDelta, 0.02f) << "inside a step the frame time is the step";
    }
}

TEST(Clock, RealTimeRunsAtTimeScaleZero) {
    testing_support::TestEngine eng;
    eng.start();
    eng->clock().setTimeScale(0);
    eng.frames(60);
    EXPECT_DOUBLE_EQ(eng->clock().time(), 0);
    EXPECT_NEAR(eng->clock().unscaledTime(), 1, 1e-5);
    EXPECT_EQ(eng->clock().frameCount(), 60u);
}

TEST(AnimationCurve, HermiteSegmentsHoldTheirEnds) {
    AnimationCurve line = AnimationCurve::linear(0, 0, 2, 4);
    AnimationCurve ease = AnimationCurve::easeInOut(0, 0, 1, 1);
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    };
    // The line has slope 2 and holds its end values outside 0 to 2, hence 0 at t = -1 and 4 at t =
    // 9. The ease is 3t² - 2t³: 0.1875 - 0.03125 = 0.15625 at t = 0.25.
    for (Case c : {Case{&line, -1, 0}, Case{&line, 0, 0}, Case{&line, 0.5f, 1}, Case{&line, 1.5f, 3}, Case{&line, 2, 4},
                   Case{&line, 9, 4}, Case{&ease, 0.5f, 0.5f}, Case{&ease, 0.25f, 0.15625f}}) {
        EXPECT_NEAR(c.curve->evaluate(c.t), c.expected, 1e-5) << "t = " << c.t;
    }
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(3), 0);
    EXPECT_FLOAT_EQ(line.duration(), 2);
}

TEST(Random, RangesAndRepeatability) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = a.range(2, 4);
        EXPECT_EQ(v, b.range(2, 4)) << "same seed, same draws";
        seen.insert(v);
        float f = a.range(-1.f, 1.f);
        // Drawn and dropped so that b stays level with a for the next integer comparison.
        b.range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3})) << "upper bound exclusive";
    EXPECT_EQ(a.range(5, 5), 5);
    for (float x : {0.f, 0.3f, 7.7f})
        for (float y : {0.f, 1.5f, -3.2f}) {
            float n = Random::perlinNoise(x, y);
            EXPECT_GE(n, 0.f);
            EXPECT_LE(n, 1.f);
        }
}

TEST(Math, AnglesAndSmoothing) {
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(deltaAngle(0, 180), 180);
    Vec3 v{};
    Vec3 p{0, 0, 0};
    for (int i = 0; i < 200; ++i) p = smoothDamp(p, {10, 0, 0}, v, 0.3f, 1 / 60.f);
    EXPECT_NEAR(p.x, 10, 1e-3);
    // At 50 units/s for 0.1 s this would run 5 units, with the goal only 0.1 away, so the result
    // must stop on the goal and the velocity drop to zero.
    Vec3 v2{50, 0, 0};
    Vec3 q = smoothDamp({9.9f, 0, 0}, {10, 0, 0}, v2, 0.3f, 0.1f);
    EXPECT_FLOAT_EQ(q.x, 10) << "never passes the goal";
    EXPECT_EQ(v2, Vec3{});
}

} // namespace
