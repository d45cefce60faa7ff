// The looping motions of scene decorations, stepped in frames of 1/8 s (exact in binary): the
// swing with its rests, the shuttle that follows its markers leg by leg and faces its way, the
// decaying wobble, the fill loop, the outline's fade, the zoom-following scale and the upright lock.

#include "UiAnimFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/uianim/TransparencyLooper.h"

#include <cmath>

namespace uianim_test {
namespace {

using engine::Vec3;

// Adding eighths gathers no rounding error, so the tests can name a moment by its number of steps:
// 8 are 1 s.
constexpr float kEighth = 0.125f;

// Reads the motions through world rotation and position, so what a parent does shows in the result
// as well.
class MotionTest : public UiAnimFixture {
protected:
    MotionTest() { engine::registerRenderTypes(); }
    void eighths(int n) { frames(n, kEighth); }
    float angle(const std::string& path) { return object(path).transform().rotation(); }
    Vec3 position(const std::string& path) { return object(path).transform().position(); }
};

TEST_F(MotionTest, ASwingEasesFromAToBInItsDurationRestsThenSwingsBack) {
    // The component keeps its defaults, which the checks below pin down: from -30 to 30 degrees in
    // 2 s with a rest of 2 s. The authored 75 degrees must have no effect.
    load({{{"name", "Sign"}, {"transform", {{"rotation", 75}}}, {"components", {{{"type", "OscillateRotation"}}}}}});
    eighths(1);
    // One step is 0.125 / 2 = 1/16 of the swing. Smoothed, that is about 0.011 of 60 degrees, so
    // the sign stands near -29.33 instead of the -26.25 of a linear swing.
    EXPECT_NEAR(angle("Sign"), -30 + 60 * engine::smoothStep(0, 1, 1.f / 16), 1e-3) << "starts at A, slowly";
    eighths(7);
    EXPECT_NEAR(angle("Sign"), 0, 1e-3) << "halfway at 1 s";
    eighths(8);
    EXPECT_NEAR(angle("Sign"), 30, 1e-3) << "at B at 2 s";
    eighths(16);
    EXPECT_NEAR(angle("Sign"), 30, 1e-3) << "resting 2 s";
    eighths(1);
    EXPECT_LT(angle("Sign"), 30) << "on its way back";
    eighths(15);
    EXPECT_NEAR(angle("Sign"), -30, 1e-3) << "back at A at 6 s";
    // Half a second into the rest at A. The 5 s stepped next would outlast the remaining 1.5 s, so
    // a rest that ignored the time scale would end and show up as movement.
    eighths(4);
    eng->clock().setTimeScale(0);
    const float paused = angle("Sign");
    eighths(40);
    EXPECT_EQ(angle("Sign"), paused) << "stands still at time scale 0";
}

TEST_F(MotionTest, AShuttleAimsAtWhereItsMarkerStoodWhenTheLegBeganAndFacesItsWay) {
    load({{{"name", "A"}, {"transform", {{"position", {0, 0, 0}}}}},
          {{"name", "B"}, {"transform", {{"position", {4, 0, 0}}}}},
          {{"name", "Boat"},
           {"transform", {{"scale", {2, 1, 1}}}},
           {"components", {{{"type", "MoveBetweenPointsSmooth"}, {"pointA", "A"}, {"pointB", "B"}, {"moveDuration", 1}, {"waitTime", 0.5}}}}}});
    eighths(4);
    EXPECT_NEAR(position("Boat").x, 2, 1e-4);
    // B moves in the middle of the leg. A shuttle that read its marker in each frame would end
    // this leg at 10 instead of 4.
    object("B").transform().setPosition({10, 0, 0});
    eighths(4);
    EXPECT_NEAR(position("Boat").x, 4, 1e-4) << "ends the leg where B stood as it began";
    EXPECT_EQ(object("Boat").transform().localScale().x, 2);
    // 12 eighths are 1.5 s: the rest of 0.5 s and a whole leg of 1 s, so the boat is read at the
    // moment it arrives.
    eighths(12);
    EXPECT_NEAR(position("Boat").x, 0, 1e-4) << "rested 0.5 s, back at A";
    // The direction sets the sign and the authored width of 2 is kept, so the check covers both.
    EXPECT_EQ(object("Boat").transform().localScale().x, -2) << "mirrored on the way back";
    eighths(12);
    EXPECT_NEAR(position("Boat").x, 10, 1e-4) << "the next leg goes to where B is now";
    EXPECT_EQ(object("Boat").transform().localScale().x, 2);
}

TEST_F(MotionTest, AShuttleWithoutItsMarkersStaysPutAndSaysSoOnce) {
    engine::LogCapture log;
    load({{{"name", "Boat"}, {"transform", {{"position", {3, 1, 0}}}}, {"components", {{{"type", "MoveBetweenPointsSmooth"}}}}}});
    // Five seconds, time enough for several legs. The position is compared exactly, since nothing
    // may have written to it.
    eighths(40);
    EXPECT_EQ(position("Boat"), (Vec3{3, 1, 0}));
    EXPECT_EQ(log.count("pointA or pointB is not set"), 1);
}

TEST_F(MotionTest, AWobbleHasFallenToAboutThirtySevenPercentAfterTenSeconds) {
    load({{{"name", "Cloud"}, {"transform", {{"position", {1, 5, 0}}}}, {"components", {{{"type", "DampedXYOscillation"}}}}}});
    eighths(1);
    // At 1/8 s the cosine of a 1 s period is cos(45 degrees) = 0.707 and the decay 0.988, so y is
    // about 5 + 2 x 0.698 = 6.397.
    EXPECT_NEAR(position("Cloud").y, 5 + 2 * std::cos(2 * 3.14159265f * kEighth) * std::exp(-0.1f * kEighth), 1e-4);
    // 80 eighths are 10 s and ten whole periods. The cosine is 1 again, so what remains of the
    // swing of 2 is the decay alone: y is about 5.736.
    eighths(79);
    const Vec3 p = position("Cloud");
    EXPECT_NEAR(p.x, 1, 1e-3);
    EXPECT_NEAR((p.y - 5) / 2, std::exp(-1.f), 1e-3) << "e^-1 of its first swing";
}

TEST_F(MotionTest, AFillLoopFillsInTwoSecondsHoldsHalfASecondAndEmpties) {
    load({canvas({element("Bar", {{{"type", "Image"}, {"fillMethod", "horizontal"}},
                                  {{"type", "UIImageFillLoop"}, {"fillImage", "Canvas/Bar"}}})})});
    auto& bar = component<engine::Image>("Canvas/Bar");
    // An eighth of a second adds 0.125 / 2 = 0.0625. The bar is full after 16 steps, is held for 4
    // more and is back at 0 on the 20th; the 21st starts the next round.
    const float expected[] = {0.0625f, 0.125f, 0.25f, 0.5f, 1, 1, 1, 0, 0.0625f};
    const int at[] = {1, 2, 4, 8, 16, 18, 19, 20, 21};
    int done = 0;
    for (int i = 0; i < 9; ++i) {
        // at[] holds totals from the start, so the loop steps the difference to the entry before.
        eighths(at[i] - done);
        done = at[i];
        EXPECT_FLOAT_EQ(bar.fillAmount(), expected[i]) << "after " << at[i] << " eighths";
    }
}

TEST_F(MotionTest, AnOutlineFadesBetweenHalfAndEightTenthsOnGameTimeAndHoldsWhenSwitchedOff) {
    load({{{"name", "Outline"}, {"components", {{{"type", "SpriteRenderer"}, {"color", "#ff8000"}}, {{"type", "TransparencyLooper"}}}}}});
    auto& sprite = component<engine::SpriteRenderer>("Outline");
    for (int i = 0; i < 12; ++i) {
        eighths(1);
        // The phase comes from the engine's clock, not from the loop count, so the check holds
        // whatever time the clock showed after load(). One fade takes 0.5 s: g = 0.25 gives p =
        // 0.25 and alpha 0.575, g = 1 gives the peak of 0.8, g = 2 is back at 0.5.
        const double g = eng->clock().time() / 0.5;
        const double p = 1 - std::fabs(std::fmod(g, 2.0) - 1);
        EXPECT_NEAR(sprite.color.a, 0.5 + 0.3 * p, 1e-5) << eng->clock().time();
        EXPECT_FLOAT_EQ(sprite.color.g, 128 / 255.f) << "its colour stays";
    }
    component<game::TransparencyLooper>("Outline").setEnabled(false);
    const float held = sprite.color.a;
    eighths(3);
    EXPECT_EQ(sprite.color.a, held);
}

TEST_F(MotionTest, AParticleScaleFollowsTheCameraZoomAndTheUprightLockHolds) {
    engine::LogCapture log;
    load({{{"name", "Cam"}, {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
          {{"name", "Sparks"}, {"transform", {{"scale", {2, 3, 1}}}}, {"components", {{{"type", "UIParticleScaler"}, {"cam", "Cam"}}}}},
          {{"name", "Lost"}, {"components", {{{"type", "UIParticleScaler"}}}}},
          {{"name", "Flat"}, {"components", {{{"type", "UIParticleScaler"}, {"cam", "Cam"}, {"referenceSize", 0}}}}},
          {{"name", "Arm"},
           {"transform", {{"rotation", 40}}},
           {"children", {{{"name", "Lamp"}, {"components", {{{"type", "LockZRotation"}}}}}}}}});
    // Changed after loading, so the scaler has to read the camera while it runs. 10 against a
    // reference of 5 gives the factor 2, which goes on all three axes of the authored (2, 3, 1).
    component<engine::Camera>("Cam").orthographicSize = 10;
    eighths(1);
    EXPECT_EQ(object("Sparks").transform().localScale(), (Vec3{4, 6, 2})) << "a camera zoomed out to 10 doubles it";
    // The message comes from Lost, which has no camera. Flat has one, but a reference size of 0,
    // and keeps its scale.
    EXPECT_EQ(log.count("cam is not set"), 1);
    eighths(2);
    EXPECT_EQ(log.count("referenceSize is 0"), 1) << "said once, never divided by";
    EXPECT_EQ(object("Flat").transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_NEAR(angle("Arm/Lamp"), 0, 1e-4);
    // The parent turns from 40 to -75 degrees; the lamp has to undo the new angle within one frame
    // to stay upright in the world.
    object("Arm").transform().setLocalRotation(-75);
    eighths(1);
    EXPECT_NEAR(angle("Arm/Lamp"), 0, 1e-4) << "whatever its parent does";
}

} // namespace
} // namespace uianim_test
