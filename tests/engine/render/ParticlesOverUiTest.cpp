// Particles over the UI: a system marked overUi is left out of the cameras and drawn after the
// overlays (the UI canvas) with its world space read as screen pixels; one on real time plays at
// time scale 0.

#include "RenderTestSupport.h"

#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using render_test::RenderFixture;

namespace {

// Builds still bursts of particles and checks where and when they are drawn and how they age.
// burstAt zeroes the emission rate, speed and shape radius, so the three particles stay exactly at
// the given position, which can then be compared with pixel coordinates. The tests adjust the
// returned system before running frames: one splits the recorded triangles at an overlay callback,
// the other holds the clock's time scale at 0.
ParticleSystem& burstAt(RenderFixture& f, Vec3 at, bool overUi) {
    GameObject& o = f.eng->world().createObject(overUi ? "over" : "world");
    o.transform().setPosition(at);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.bursts = {{0, 3}};
    ps.startSpeed = {0, 0};
    ps.startSize = {4, 4};
    ps.shapeRadius = 0;
    ps.startLifetime = {10, 10};
    ps.overUi = overUi;
    return ps;
}

TEST(ParticlesOverUiTest, DrawnAfterTheOverlaysAtScreenPixelsAndNotByTheCamera) {
    RenderFixture f;
    Camera& cam = f.camera("cam"); // 100 pixels a unit, centred on the origin
    cam.clearFlags = Camera::ClearFlags::SolidColor;
    burstAt(f, {200, 100, 0}, true);
    // This size is in world units: 720 pixels over 2 x 5 units is 72 pixels a unit, so 0.04 is
    // about 3 pixels.
    burstAt(f, {0, 0, 0}, false).startSize = {0.04f, 0.04f};
    size_t trianglesBeforeOverlay = 0;
    // Triangles are recorded in drawing order, so the count at this call divides the camera's from
    // later ones.
    f.system->addOverlay([&](RenderBackend&) { trianglesBeforeOverlay = f.backend->triangles.size(); });
    f.eng.frames(1);

    ASSERT_GT(f.backend->triangles.size(), trianglesBeforeOverlay) << "something is drawn after the overlay";
    for (size_t i = 0; i < f.backend->triangles.size(); ++i) {
        const auto& t = f.backend->triangles[i];
        const Vec2 centre = (t.a + t.b + t.c) * (1.f / 3);
        if (i < trianglesBeforeOverlay) {
            EXPECT_NEAR(centre.x, 640, 4) << "the camera drew only the world system, at the screen's centre";
        } else {
            EXPECT_NEAR(centre.x, 200, 4) << "the overUi system sits at its world position read as pixels";
            EXPECT_NEAR(centre.y, 100, 4);
        }
    }
    EXPECT_EQ(f.system->overUiRenderers().size(), 1u);
    EXPECT_EQ(f.system->visibleRenderers(cam).size(), 1u);
}

TEST(ParticlesOverUiTest, UnscaledTimeEmitsAndAgesWhileTheGameIsPaused) {
    struct Case {
        bool unscaled;
        int expectedAfterBurst;
    };
    // At time scale 0 the burst comes only on unscaled time. The scaled system stays at 0
    // particles and, never reaching its 0.2 second duration, still counts as playing at the end.
    for (Case c : {Case{true, 3}, Case{false, 0}}) {
        RenderFixture f;
        f.eng->clock().setTimeScale(0);
        ParticleSystem& ps = burstAt(f, {}, true);
        ps.unscaledTime = c.unscaled;
        ps.startLifetime = {0.5f, 0.5f};
        ps.looping = false;
        ps.duration = 0.2f;
        f.eng.frames(2);
        EXPECT_EQ(ps.particleCount(), c.expectedAfterBurst) << c.unscaled;
        f.eng.frames(40);
        EXPECT_EQ(ps.particleCount(), 0) << "on real time they also die: " << c.unscaled;
        EXPECT_EQ(ps.isPlaying(), !c.unscaled) << "a finished non-looping burst stops playing";
    }
}

} // namespace
