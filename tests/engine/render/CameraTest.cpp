/*
 * Checks how a camera maps between world, screen and viewport coordinates, and which camera
 * Camera::main() picks. The mapping tests set a screen size, viewport rectangle, position, half
 * height and rotation, then compare known points and send others there and back. The other tests
 * tag, disable, nest, copy and destroy cameras and ask for the main one after each change. The
 * last one asks from inside a component's first pass, while its objects are being placed in the
 * world.
 */
#include "RenderTestSupport.h"

#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

using namespace engine;
using render_test::RenderFixture;

namespace {

struct ViewCase {
    const char* label;
    Vec2 screen;    // pixels
    FloatRect rect; // normalised viewport
    Vec3 position;  // camera
    float size;     // orthographic half height
    float rotation; // camera degrees
};

const ViewCase kViews[] = {
    {"landscape full screen", {1280, 720}, {0, 0, 1, 1}, {0, 0, -10}, 5, 0},
    {"portrait, moved camera", {1080, 1920}, {0, 0, 1, 1}, {12.5f, -3, -10}, 7.5f, 0},
    {"4:3 screen with a 16:9 band", {1024, 768}, {0, 0.125f, 1, 0.75f}, {-4, 2, -10}, 5, 0},
    {"quarter viewport, top right", {800, 600}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, -5}, 2, 0},
    {"rotated camera", {1280, 720}, {0, 0, 1, 1}, {3, 4, -10}, 6, 30},
};

class CameraViewTest : public ::testing::TestWithParam<ViewCase> {
protected:
    RenderFixture f;
};

TEST_P(CameraViewTest, ViewportEdgesMapToTheOrthographicBoxAndPointsRoundTrip) {
    const ViewCase& v = GetParam();
    f.eng->input().setScreenSize(v.screen);
    Camera& cam = f.camera("cam", v.position, v.size);
    cam.rect = v.rect;
    cam.transform().setRotation(v.rotation);

    const FloatRect px = cam.pixelRect();
    EXPECT_FLOAT_EQ(px.width, v.rect.width * v.screen.x);
    EXPECT_FLOAT_EQ(px.height, v.rect.height * v.screen.y);
    EXPECT_NEAR(cam.aspect(), (v.rect.width * v.screen.x) / (v.rect.height * v.screen.y), 1e-5f);

    // The camera's position is the viewport's centre, at the camera's distance.
    const Vec3 centre = cam.worldToScreenPoint({v.position.x, v.position.y, 0});
    EXPECT_NEAR(centre.x, px.x + px.width / 2, 1e-3f);
    EXPECT_NEAR(centre.y, px.y + px.height / 2, 1e-3f);
    // The z of a screen point is the distance in front of the camera, so a camera at z -10 sees
    // the plane z 0 at 10.
    EXPECT_NEAR(centre.z, -v.position.z, 1e-5f);

    // The top-right corner of the viewport is size * aspect right and size up, turned with the camera.
    const float a = deg2rad(v.rotation);
    const Vec2 reach{v.size * cam.aspect(), v.size};
    const Vec2 turned{reach.x * std::cos(a) - reach.y * std::sin(a), reach.x * std::sin(a) + reach.y * std::cos(a)};
    const Vec3 corner = cam.worldToScreenPoint({v.position.x + turned.x, v.position.y + turned.y, 0});
    EXPECT_NEAR(corner.x, px.x + px.width, 1e-2f);
    EXPECT_NEAR(corner.y, px.y + px.height, 1e-2f);

    const Vec3 low = cam.screenToViewportPoint({px.x, px.y, 3});
    const Vec3 high = cam.screenToViewportPoint({px.x + px.width, px.y + px.height, 3});
    EXPECT_NEAR(low.x, 0, 1e-5f);
    EXPECT_NEAR(low.y, 0, 1e-5f);
    EXPECT_NEAR(high.x, 1, 1e-5f);
    EXPECT_NEAR(high.y, 1, 1e-5f);
    // The distance passes through the conversion unchanged.
    EXPECT_EQ(high.z, 3);

    // The points lie at different depths, so the way back works only if the distance in z is kept.
    // The tolerance grows with the coordinate, as float rounding does.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{-7.25f, 3.5f, 2}, Vec3{100, -40, -1}}) {
        const Vec3 back = cam.screenToWorldPoint(cam.worldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f * (1 + std::fabs(p.x)));
        EXPECT_NEAR(back.y, p.y, 1e-3f * (1 + std::fabs(p.y)));
        EXPECT_NEAR(back.z, p.z, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, CameraViewTest, ::testing::ValuesIn(kViews),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "4:3
                             // screen with a 16:9 band" becomes "4_3_screen_with_a_16_9_band".
                             // Labels must still differ after this, because duplicate names are
                             // rejected.
                             std::string n = info.param.label;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(CameraTest, KnownScreenPointOfTheDefaultView) {
    RenderFixture f;
    Camera& cam = f.camera("cam");
    // 1280 x 720 with half height 5: 72 pixels per unit, the origin at the centre.
    const Vec3 w = cam.screenToWorldPoint({640 + 72 * 2, 360 - 72, 10});
    EXPECT_NEAR(w.x, 2, 1e-4f);
    EXPECT_NEAR(w.y, -1, 1e-4f);
    EXPECT_NEAR(w.z, 0, 1e-5f);
    f.eng->input().setScreenSize({640, 360}); // the window shrank: same view, half the pixels
    const Vec3 s = cam.worldToScreenPoint({2, -1, 0});
    // 360 pixels over a height of 10 units is 36 pixels per unit, so the point lands at 392, 144.
    EXPECT_NEAR(s.x, 320 + 36 * 2, 1e-3f);
    EXPECT_NEAR(s.y, 180 - 36, 1e-3f);
}

TEST(CameraTest, ViewportOffTheScreenIsClipped) {
    RenderFixture f;
    Camera& cam = f.camera("cam");
    // Spans -0.5 to 0.5 across and 0.5 to 1.5 up. The part on the screen is 0 to 0.5 and 0.5 to 1,
    // which on 1280 x 720 is 640 x 360 pixels starting at 0, 360.
    cam.rect = {-0.5f, 0.5f, 1, 1};
    const FloatRect px = cam.pixelRect();
    EXPECT_FLOAT_EQ(px.x, 0);
    EXPECT_FLOAT_EQ(px.y, 360);
    EXPECT_FLOAT_EQ(px.width, 640);
    EXPECT_FLOAT_EQ(px.height, 360);
}

TEST(CameraTest, MainIsTheEnabledCameraOnTheObjectTaggedMainCamera) {
    RenderFixture f;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = f.camera("other");
    Camera& tagged = f.camera("tagged");
    tagged.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.setEnabled(false);
    // There is no falling back to the other camera, which is enabled but not yet tagged.
    EXPECT_EQ(Camera::main(), nullptr);
    other.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &other);
}

TEST(CameraTest, MainIsTheFirstTaggedCameraInListingOrderAmongCopiesAndDestroyedOnes) {
    RenderFixture f;
    World& world = f.eng->world();
    GameObject& first = world.createObject("First");
    Camera& later = f.camera("Later");
    later.gameObject().setTag("MainCamera");
    GameObject& child = world.createObject("Child", &first);
    child.setTag("MainCamera");
    // Made after the other camera but listed before it, so the order of creation would give the
    // wrong answer here.
    Camera& early = child.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), &early); // First/Child lists before Later
    first.setActive(false);
    // Switching off the parent is enough to rule out the child's camera, though the camera itself
    // is still enabled.
    EXPECT_EQ(Camera::main(), &later);
    first.setActive(true);
    // Copied before First is destroyed, because the child goes with it. The copy has no parent and
    // so outlives both.
    GameObject* copy = world.instantiate(child);
    world.destroy(&first);
    f.eng.frames(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Camera::main(), &later); // the copy is a root after Later
    world.destroy(&later.gameObject());
    f.eng.frames(1);
    EXPECT_EQ(Camera::main(), copy->getComponent<Camera>());
    world.destroy(copy);
    f.eng.frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Keeps what Camera::main() answered during its first pass. A null means that no camera was found
// or that the pass never ran, and the test fails either way.
struct MainCameraAsker : Component {
    Camera* seen = nullptr;
    void onFirstPass() override { seen = Camera::main(); }
    static void describe(TypeBuilder<MainCameraAsker>&) {}
};

TEST(CameraTest, MainIsFoundByTheFirstPassesOfTheObjectsPlacedWithIt) {
    RenderFixture f;
    World& world = f.eng->world();
    // Built outside the world so that the asker and the camera enter it together, in the one
    // adopt() call.
    auto level = world.makeDetached("Level");
    auto& asker = level->addComponent<MainCameraAsker>();
    auto holder = world.makeDetached("Main Camera");
    holder->setTag("MainCamera");
    Camera& camera = holder->addComponent<Camera>();
    // The camera sits below the asker, so the parent's first pass has to find a camera deeper in
    // the same tree. Moving the holder hands over ownership only, and the camera reference is
    // still used afterwards.
    level->addDetachedChild(std::move(holder));
    world.adopt(std::move(level));
    // No frame has been run, so the first pass must already have happened inside adopt().
    EXPECT_EQ(asker.seen, &camera);
}

} // namespace
