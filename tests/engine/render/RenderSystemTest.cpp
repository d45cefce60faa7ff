/*
 * Runs small scenes through a RenderSystem and compares what reaches the back end with results
 * worked out by hand. Tests built on RenderFixture create objects, run one frame and read the
 * triangles or events recorded for it, except that the culling test asks the system directly for
 * its visible renderers. The last two tests use NullRenderBackend: one adds the system after its
 * renderer already exists, the other drives the back end alone.
 */
#include "RenderTestSupport.h"

#include "engine/render/CameraRenderListener.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SpriteMask.h"

#include <gtest/gtest.h>

using namespace engine;
using render_test::RenderFixture;

namespace {

// Sprites tell which renderer a triangle came from by the red channel of their colour.
std::vector<int> drawnIds(const render_test::RecordingBackend& b) {
    std::vector<int> ids;
    for (const auto& t : b.triangles) {
        // Sprite i is given red 0.1 * (i + 1), so a red near 0.3 comes back as id 3; rounding
        // absorbs the float error.
        int id = static_cast<int>(std::lround(t.color.r * 10));
        // A sprite's consecutive triangles collapse into one id, but an id that returns after
        // another is listed again, so interleaved drawing fails the comparison.
        if (ids.empty() || ids.back() != id) ids.push_back(id);
    }
    return ids;
}

struct SortCase {
    const char* label;
    struct Item {
        int order;
        float z;
    };
    std::vector<Item> items; // created in this order; item i gets id i + 1
    std::vector<int> drawn;  // ids in drawing order
};

TEST(RenderSystemTest, DrawsBySortingOrderThenFarthestFirstThenCreationOrder) {
    // Lower orders draw first: in the first case ids 1, 2, 3 have orders 5, -2, 0, which gives 2,
    // 3, 1.
    const SortCase cases[] = {
        {"sorting order wins over creation", {{5, 0}, {-2, 0}, {0, 0}}, {2, 3, 1}},
        {"same order: larger z is farther, drawn first", {{0, -1}, {0, 3}, {0, 1}}, {2, 3, 1}},
        {"same order and z: creation order", {{1, 0}, {1, 0}, {1, 0}}, {1, 2, 3}},
        {"order before z", {{1, 9}, {0, -9}, {1, -9}}, {2, 1, 3}},
    };
    for (const SortCase& c : cases) {
        RenderFixture f;
        f.camera("cam");
        auto sprite = f.rectSprite("square", 50, 50);
        for (size_t i = 0; i < c.items.size(); ++i) {
            auto& r = f.sprite("s" + std::to_string(i), sprite, {0, 0, c.items[i].z}, {0.1f * (i + 1), 0, 0, 1});
            r.sortingOrder = c.items[i].order;
        }
        f.eng.frames(1);
        EXPECT_EQ(drawnIds(*f.backend), c.drawn) << c.label;
    }
}

TEST(RenderSystemTest, CullsByLayerMaskAndView) {
    RenderFixture f;
    Camera& cam = f.camera("cam");
    auto sprite = f.rectSprite("square", 100, 100);
    auto& seen = f.sprite("seen", sprite, {0, 0, 0});
    // Half height 5 at 16:9 gives half width 8.89; this 1 unit square starts at 9.3 - 0.5 = 8.8,
    // just inside.
    auto& edge = f.sprite("edge", sprite, {9.3f, 0, 0}); // reaches 0.5 into the view (half width 8.89)
    // Starts at 9.5 - 0.5 = 9.0, past 8.89, so it is culled.
    f.sprite("beyond", sprite, {9.5f, 0, 0});
    auto& hidden = f.sprite("water", sprite, {1, 1, 0});
    hidden.gameObject().setLayer(4);
    cam.cullingMask.bits = ~(1u << 4);
    // The vectors compare element by element, so the order, seen before edge, is checked as well.
    EXPECT_EQ(f.system->visibleRenderers(cam), (std::vector<Renderer*>{&seen, &edge}));
    cam.cullingMask.bits = 1u << 4;
    EXPECT_EQ(f.system->visibleRenderers(cam), (std::vector<Renderer*>{&hidden}));
    hidden.gameObject().setActive(false);
    EXPECT_TRUE(f.system->visibleRenderers(cam).empty());
}

// Changes the camera from inside the callback; the black clear expected below appears only if
// listeners run before the background colour is used.
struct ClearColourOnRender : Component, CameraRenderListener {
    void onCameraRender(Camera& camera) override { camera.backgroundColor = {0, 0, 0, 1}; }
};

TEST(RenderSystemTest, CamerasDrawInDepthOrderIntoTheirViewportsThenOverlays) {
    RenderFixture f;
    Camera& main = f.camera("main");
    // Fractions of the output: y is 0.125 * 720 = 90 and the height 0.75 * 720 = 540.
    main.rect = {0, 0.125f, 1, 0.75f};
    main.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    Camera& back = f.camera("background");
    // Created after main but drawn before it, because lower depth goes first; with a culling mask
    // of 0 it contributes just its clear.
    back.depth = -100;
    back.cullingMask.bits = 0;
    back.backgroundColor = {1, 0, 0, 1};
    back.gameObject().addComponent<ClearColourOnRender>();
    Camera& top = f.camera("top");
    top.depth = 5;
    top.clearFlags = Camera::ClearFlags::DepthOnly;
    f.system->addOverlay([](RenderBackend& b) { b.clear({0, 0, 1, 1}); });

    f.eng.frames(1);
    const std::vector<std::string> expected{
        "viewport 0 0 1280 720", // beginFrame
        "viewport 0 0 1280 720", "clear 0.00 0.00 0.00 1.00", // background: its listener made it black
        "viewport 0 90 1280 540", "clear 0.50 0.50 0.50 1.00", // main: a 16:9 band
        "viewport 0 0 1280 720", // top: keeps what is there
        "viewport 0 0 1280 720", "clear 0.00 0.00 1.00 1.00"}; // the overlay, over everything
    EXPECT_EQ(f.backend->events, expected);
}

struct MaskCase {
    MaskInteraction interaction;
    float expectedArea; // pixels
};

TEST(RenderSystemTest, SpriteMasksCutRenderersInsideOrOutside) {
    // A 2 x 2 unit square (144 x 144 pixels) and a 1 x 1 unit mask square over its top-right quarter,
    // plus a 0.5 unit circle mask outside the square entirely.
    const float square = 144.f * 144.f, quarter = 72.f * 72.f;
    // At 72 pixels a unit the expected areas are 20736 for the whole square, 5184 inside the mask
    // and 15552 outside it.
    const MaskCase cases[] = {{MaskInteraction::None, square},
                              {MaskInteraction::VisibleInsideMask, quarter},
                              {MaskInteraction::VisibleOutsideMask, square - quarter}};
    for (const MaskCase& c : cases) {
        RenderFixture f;
        f.camera("cam");
        auto& r = f.sprite("rock", f.rectSprite("big", 200, 200));
        r.maskInteraction = c.interaction;
        auto& mask = f.eng->world().createObject("hole").addComponent<SpriteMask>();
        mask.sprite = f.rectSprite("hole", 100, 100);
        // Centred here, the mask spans 0 to 1 on both axes, while the rock spans -1 to 1.
        mask.transform().setPosition({0.5f, 0.5f, 0});
        // This circle spans 2.5 to 3.5, clear of the rock, so having a second mask must not change
        // the areas.
        auto& far = f.eng->world().createObject("far hole").addComponent<SpriteMask>();
        f.eng.write("sprites/dot.json", R"({"size": [100, 100], "shapes": [{"type": "circle", "center": [50, 50], "radius": 50}]})");
        far.sprite = Sprite::load("dot", nullptr);
        far.transform().setPosition({3, 3, 0});
        f.eng.frames(1);
        // area() adds triangles without regard to overlap, so a piece drawn twice would also miss
        // the expected value.
        EXPECT_NEAR(f.backend->area(), c.expectedArea, 1.f) << static_cast<int>(c.interaction);
    }
}

TEST(RenderSystemTest, LineRendererDrawsItsWidthAlongThePoints) {
    RenderFixture f;
    f.camera("cam");
    auto& line = f.eng->world().createObject("rope").addComponent<LineRenderer>();
    line.points = {{-2, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    line.width = 0.5f;
    f.eng.frames(1);
    // 72 pixels per unit: two segments of 4 and 1 units, 0.5 wide, mitred at the corner.
    EXPECT_NEAR(f.backend->area(), (4.f * 0.5f + 1.f * 0.5f) * 72 * 72, 1.f);
    // Bounds reach half the width, 0.25, past the points: -2 - 0.25 and 1 + 0.25. The area above
    // shows that the drawn line itself gets no such extension at its ends.
    const Bounds b = line.bounds();
    EXPECT_NEAR(b.min().x, -2.25f, 1e-5f);
    EXPECT_NEAR(b.max().y, 1.25f, 1e-5f);
}

TEST(RenderSystemTest, RendererEnabledBeforeTheSystemExistedIsDrawn) {
    // RenderFixture adds its RenderSystem at once, so this test starts the engine by hand and
    // creates the renderer first; the system must then pick up components that already exist.
    testing_support::TestEngine eng{"render-late"};
    registerRenderTypes();
    eng.start();
    GameObject& cam = eng->world().createObject("cam");
    cam.addComponent<Camera>();
    GameObject& o = eng->world().createObject("early");
    auto& r = o.addComponent<SpriteRenderer>();
    std::filesystem::create_directories(eng.dir() / "sprites");
    eng.write("sprites/s.json", R"({"size": [10, 10], "shapes": [{"type": "rect"}]})");
    r.sprite = Sprite::load("s", nullptr);
    auto* system = static_cast<RenderSystem*>(&eng->addSubsystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>())));
    eng.frames(1);
    // The rectangle is two triangles; 0 would mean the early renderer was missed.
    EXPECT_EQ(system->backend().stats().triangles, 2);
}

TEST(RenderSystemTest, HeadlessBackEndKeepsStateAndRefusesScreenshots) {
    NullRenderBackend b({800, 600});
    b.beginFrame();
    // beginFrame has set the viewport to the full size given to the constructor.
    EXPECT_EQ(b.viewport(), (PixelRect{0, 0, 800, 600}));
    const uint8_t pixel[4] = {255, 0, 0, 255};
    TextureId t = b.createTexture(1, 1, pixel);
    EXPECT_NE(t, 0u);
    b.drawTexturedQuad(t, {0, 0, 10, 10}, Color::white());
    EXPECT_EQ(b.stats().drawCalls, 1);
    EXPECT_EQ(b.stats().triangles, 2);
    b.destroyTexture(t);
    EXPECT_EQ(b.liveTextures(), 0u);
    std::string error;
    EXPECT_FALSE(b.saveScreenshot("/tmp/none.png", &error));
    EXPECT_NE(error.find("headless"), std::string::npos);
}

} // namespace
