/*
 * Checks how a camera's viewport is fitted to the screen: the full width, and a centred 16:9 band
 * of the height when the screen is narrower than that. The parameterised suite sets the screen
 * size before the scene loads and reads the first fit. The other suite starts from a loaded scene
 * and goes through a resize, a return from pause, a regained focus and a second load. Results are
 * read from the camera's rect, in fractions of the screen.
 */
#include "LevelPartsFixture.h"

#include "engine/render/Camera.h"
#include "game/level/FixedAspectWithBars.h"

using namespace level_test;

namespace {

// Two fitted cameras in one scene, so that finding a single background camera later shows they
// share it.
const char* kFitScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "FixedAspectWithBars"}]},
  {"name": "Second Camera", "components": [{"type": "Camera"}, {"type": "FixedAspectWithBars"}]}]})";

struct FitCase {
    const char* name;
    engine::Vec2 screen;
    float y, height; // expected viewport band
};
// GoogleTest finds this overload by argument lookup and prints the case's name in messages instead
// of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }


class ScreenFit : public LevelPartsFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    engine::FloatRect viewport() { return component<engine::Camera>("Main Camera").rect; }
};

TEST_P(ScreenFit, NarrowerScreensGetACentredSixteenByNineBandWiderOnesTheWholeScreen) {
    const FitCase& c = GetParam();
    // The engine is started by hand ahead of load(), so the screen size is already set when the
    // scene makes its first fit.
    eng.start();
    started_ = true;
    eng->input().setScreenSize(c.screen);
    load(kFitScene);
    const engine::FloatRect r = viewport();
    EXPECT_FLOAT_EQ(r.x, 0.f);
    EXPECT_FLOAT_EQ(r.width, 1.f);
    EXPECT_FLOAT_EQ(r.y, c.y);
    EXPECT_FLOAT_EQ(r.height, c.height);
}

// At 1024x768 a 16:9 band is 1024 * 9 / 16 = 576 high, 576 / 768 = 0.75 of the screen; the other
// 0.25 splits into 0.125 below and above. The 2:1 screen is wider than 16:9 and gets no side bars.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Values(FitCase{"FourByThree", {1024, 768}, 0.125f, 0.75f},
                                           FitCase{"SixteenByNine", {1280, 720}, 0.f, 1.f},
                                           FitCase{"TwoByOne", {1440, 720}, 0.f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenFitTest : public LevelPartsFixture {
protected:
    engine::FloatRect viewport() { return component<engine::Camera>("Main Camera").rect; }
};

TEST_F(ScreenFitTest, ResizingRefitsWithinAFrameAndReturningFromThePauseRefits) {
    load(kFitScene);
    EXPECT_FLOAT_EQ(viewport().height, 1.f);
    eng->input().setScreenSize({1024, 768});
    eng.frames(1);
    EXPECT_FLOAT_EQ(viewport().height, 0.75f);
    EXPECT_EQ(component<game::FixedAspectWithBars>("Main Camera").lastScreenWidth, 1024);

    // The rect is spoiled by hand while the screen size stays the same, so a refit triggered by a
    // size change cannot repair it. No frame runs either, which leaves the pause and focus
    // callbacks themselves to do it.
    component<engine::Camera>("Main Camera").rect = {0, 0, 1, 1};
    eng->applicationPause(true);
    EXPECT_FLOAT_EQ(viewport().height, 1.f) << "going away does not refit";
    eng->applicationPause(false);
    EXPECT_FLOAT_EQ(viewport().height, 0.75f);
    component<engine::Camera>("Main Camera").rect = {0, 0, 1, 1};
    eng->applicationFocus(true);
    EXPECT_FLOAT_EQ(viewport().height, 0.75f);
}

TEST_F(ScreenFitTest, OneBlackBackgroundCameraServesTheWholeRunAcrossSceneLoads) {
    load(kFitScene);
    // Two scenes with two fitted cameras each give four chances to create a background camera. The
    // object is persistent, so it outlives the second load and has to be found again, not made
    // anew.
    load(kFitScene, "2");
    int found = 0;
    engine::Camera* background = nullptr;
    eng->world().forEachObject(true, [&](engine::GameObject& o) {
        if (o.name() != "BackgroundCamera") return false;
        ++found;
        background = o.getComponent<engine::Camera>();
        EXPECT_TRUE(o.persistent());
        return false;
    });
    EXPECT_EQ(found, 1);
    // An assertion that ends the test here, before the pointer is used below.
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->depth, -100.f);
    EXPECT_EQ(background->clearFlags, engine::Camera::ClearFlags::SolidColor);
    EXPECT_EQ(background->backgroundColor, engine::Color::black());
    // With an empty culling mask the camera draws no scene objects, only its clear colour, and
    // depth -100 puts it behind cameras of higher depth.
    EXPECT_EQ(background->cullingMask.bits, 0u);
    EXPECT_EQ(background->rect.height, 1.f) << "it paints the whole screen, bars included";
}

} // namespace
