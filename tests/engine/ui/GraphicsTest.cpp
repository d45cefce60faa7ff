/*
 * Tests how images and labels turn their settings into geometry, from bare fill polygons up to the
 * triangles a render back end receives. The fill tests ask an Image for its pieces directly and
 * judge them by area and by sample points. The drawing tests load a scene, change components and
 * call draw(), which empties the recorded triangles and fills them again, so expectations see one
 * draw alone. Texture counters run on across draws and tell reuse from a new upload. The last
 * tests need no back end: they check link hits and measured sizes on a loaded scene.
 */
#include "UiFixture.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/render/PolygonClipper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace ui_test {
namespace {

// Adds up the pieces' areas whatever their winding. Overlapping pieces count twice, so a fill that
// covers the same ground in two pieces shows up as too much area. Each piece must be convex as
// well, because covered() relies on that.
float piecesArea(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0;
    for (const auto& p : pieces) {
        EXPECT_TRUE(isConvex(p.data(), static_cast<int>(p.size())));
        a += std::fabs(signedArea(p.data(), static_cast<int>(p.size())));
    }
    return a;
}

// ---- image fills ----

struct FillCase {
    Image::FillMethod method;
    Image::FillOrigin origin;
    bool clockwise;
    float amount;
    Vec2 inside, outside; // points of a 200 x 100 rectangle at the origin
};
// Radial fills sweep an angle of the rectangle seen as a square, so their area is the amount's
// share only at eighths of a turn (the corners); the cases keep to those.

class ImageFill : public ::testing::TestWithParam<FillCase> {};

// Tells whether the point lies in at least one piece. In a convex piece a point is inside when it
// is on the inner side of every edge, so a single edge with the point on its outer side rules the
// piece out. A point exactly on an edge counts as covered, because only a negative product rejects
// it.
bool covered(const std::vector<std::vector<Vec2>>& pieces, Vec2 p) {
    for (const auto& piece : pieces) {
        bool in = true;
        // Counter-clockwise pieces have positive area and their inside to the left of each edge,
        // clockwise ones the reverse; this sign lets one test serve both.
        const float winding = signedArea(piece.data(), static_cast<int>(piece.size())) > 0 ? 1.f : -1.f;
        for (size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
            if (winding * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) < 0) in = false;
        }
        if (in) return true;
    }
    return false;
}

// The area alone would accept a fill that starts from the wrong side or turns the wrong way, so
// each case also names a point that must be covered and one that must not.
TEST_P(ImageFill, CoversItsShareOfTheRectangleFromItsOrigin) {
    const FillCase& c = GetParam();
    testing_support::TestEngine eng{"fill"};
    eng.start();
    Image& image = eng->world().createObject("i").addComponent<Image>();
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.setFillAmount(c.amount);
    const FloatRect rect{0, 0, 200, 100};
    const auto pieces = image.fillPieces(rect);
    EXPECT_NEAR(piecesArea(pieces), c.amount * 200 * 100, 1.f);
    EXPECT_TRUE(covered(pieces, c.inside));
    EXPECT_FALSE(covered(pieces, c.outside));
}

using M = Image::FillMethod;
using O = Image::FillOrigin;
// From the left, clockwise, 0.125 sweeps from (0, 50) up to the corner (0, 100) about the centre
// (100, 50): a triangle of 50 * 100 / 2 = 2500, an eighth of 20000, with (5, 60) in it and (5, 40)
// below it. From the right, 0.875 leaves out only the triangle between the top right corner and
// (200, 50), which holds (195, 55).
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFill,
    ::testing::Values(FillCase{M::Horizontal, O::Left, true, 0.3f, {10, 50}, {100, 50}},
                      FillCase{M::Horizontal, O::Right, true, 0.3f, {190, 50}, {100, 50}},
                      FillCase{M::Vertical, O::Bottom, true, 0.5f, {100, 20}, {100, 80}},
                      FillCase{M::Vertical, O::Top, true, 0.25f, {100, 90}, {100, 60}},
                      // Radial from the bottom, clockwise (y up): a quarter covers the lower-left quarter.
                      FillCase{M::Radial360, O::Bottom, true, 0.25f, {40, 20}, {160, 20}},
                      FillCase{M::Radial360, O::Bottom, false, 0.25f, {160, 20}, {40, 20}},
                      FillCase{M::Radial360, O::Top, true, 0.5f, {190, 50}, {10, 50}},
                      FillCase{M::Radial360, O::Left, true, 0.125f, {5, 60}, {5, 40}},
                      FillCase{M::Radial360, O::Right, true, 0.875f, {100, 95}, {195, 55}},
                      FillCase{M::Radial360, O::Bottom, true, 1.f, {199, 1}, {300, 50}}));

// Clamping happens on setting, so 1.7 reads back as 1 and -2 as 0. An amount of zero gives no
// pieces at all, rather than pieces without area.
TEST(ImageFillAmount, IsClampedToZeroToOne) {
    testing_support::TestEngine eng{"fill"};
    eng.start();
    Image& image = eng->world().createObject("i").addComponent<Image>();
    image.setFillAmount(1.7f);
    EXPECT_EQ(image.fillAmount(), 1.f);
    image.setFillAmount(-2);
    EXPECT_EQ(image.fillAmount(), 0.f);
    EXPECT_TRUE(image.fillPieces({0, 0, 10, 10}).empty());
}

// ---- drawing through a back end that keeps the triangles ----

constexpr const char* kDrawScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Gauge", "rect": {"sizeDelta": [400, 200]},
   "components": [{"type": "Image", "color": [0, 1, 0, 0.5], "fillMethod": "radial360", "fillAmount": 0.75}]},
  {"name": "Caption", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [600, 100]},
   "components": [{"type": "Label", "text": "Play <color=#ff0000>now</color>", "fontSize": 40, "alignment": "middleCenter"}]}]}]})";

class DrawTest : public UiFixture {
protected:
    // Records one draw on its own: the old triangles go first, or areas and counts would add up
    // over draws. It runs no engine frame, so a test sees the effect of component changes made
    // directly before the call.
    void draw() {
        backend.triangles.clear();
        backend.beginFrame();
        ui->draw(backend);
    }
    // Lives as long as the test, so textures made in one draw can still be there for the next, and
    // the created, updated and destroyed counts cover the whole test.
    RecordingBackend backend;
};

TEST_F(DrawTest, FilledImageDrawsItsShareInItsColour) {
    setScreen({960, 540}); // canvas scale 0.5
    load(kDrawScene);
    find("Canvas/Caption").setActive(false);
    draw();
    // At scale 0.5 the 400 x 200 gauge is 200 x 100 pixels, so three quarters of it is 15000.
    EXPECT_NEAR(backend.area(), 0.75f * 200 * 100, 2.f);
    for (const auto& t : backend.triangles) {
        // An image without a sprite draws with texture 0. Alpha is not multiplied into the colour:
        // green stays 1 at alpha 0.5.
        EXPECT_EQ(t.texture, 0u);
        EXPECT_EQ(t.v[0].color, (Color{0, 1, 0, 0.5f}));
    }
    find("Canvas/Gauge").getComponent<Image>()->setFillAmount(0);
    draw();
    EXPECT_TRUE(backend.triangles.empty());
}

// A sprite image keeps its pixels between frames; each change must show in the next one.
TEST_F(DrawTest, SpriteImageRedrawsWhateverChanged) {
    struct Box {
        float x0, y0, x1, y1, area;
        Color color;
    };
    auto drawn = [&] {
        Box b{1e9f, 1e9f, -1e9f, -1e9f, backend.area(), backend.triangles.empty() ? Color{} : backend.triangles[0].v[0].color};
        for (const auto& t : backend.triangles)
            for (const RenderVertex& v : t.v) {
                b.x0 = std::min(b.x0, v.position.x), b.y0 = std::min(b.y0, v.position.y);
                b.x1 = std::max(b.x1, v.position.x), b.y1 = std::max(b.y1, v.position.y);
            }
        return b;
    };
    struct Case {
        const char* label;
        std::function<void(GameObject&, Image&)> change;
        Box expected; // the 400 x 200 gauge sits at the screen's centre, 1920 x 1080
    };
    // The gauge starts at 760 to 1160 across and 440 to 640 up. Moving it by (100, -40) gives 860
    // to 1260 and 400 to 600. Scaling by half about its centre gives 860 to 1060 and 490 to 590, a
    // quarter of the area, 20000. A half horizontal fill keeps the left 200 pixels, 760 to 960.
    const Case cases[] = {
        {"unchanged", [](GameObject&, Image&) {}, {760, 440, 1160, 640, 80000, Color::white()}},
        {"resized", [](GameObject& o, Image&) { o.getComponent<RectTransform>()->sizeDelta = {100, 50}; },
         {910, 515, 1010, 565, 5000, Color::white()}},
        {"moved", [](GameObject& o, Image&) { o.getComponent<RectTransform>()->setAnchoredPosition({100, -40}); },
         {860, 400, 1260, 600, 80000, Color::white()}},
        {"scaled", [](GameObject& o, Image&) { o.transform().setLocalScale({0.5f, 0.5f, 1}); },
         {860, 490, 1060, 590, 20000, Color::white()}},
        {"recoloured", [](GameObject&, Image& i) { i.color = {1, 0, 0, 1}; }, {760, 440, 1160, 640, 80000, {1, 0, 0, 1}}},
        {"half filled", [](GameObject&, Image& i) {
             i.fillMethod = Image::FillMethod::Horizontal;
             i.setFillAmount(0.5f);
         }, {760, 440, 960, 640, 40000, Color::white()}},
    };
    std::filesystem::create_directories(eng.dir() / "sprites");
    eng.write("sprites/block.json", R"({"size": [40, 20], "shapes": [{"type": "rect"}]})");
    std::string error;
    const SpriteRef block = Sprite::load("block", &error);
    ASSERT_TRUE(block) << error;
    for (const Case& c : cases) {
        load(kDrawScene);
        find("Canvas/Caption").setActive(false);
        GameObject& gauge = find("Canvas/Gauge");
        Image& image = *gauge.getComponent<Image>();
        // The scene's gauge is half-transparent green and filled to 0.75. Making it white and
        // whole gives the baseline of 80000 that the expected boxes start from.
        image.color = Color::white();
        image.setFillAmount(1);
        image.sprite = block;
        draw();
        draw(); // from what was kept
        // No frame runs between the change and the next draw, so draw() itself has to pick it up.
        c.change(gauge, image);
        draw();
        const Box b = drawn();
        EXPECT_NEAR(b.x0, c.expected.x0, 0.5f) << c.label;
        EXPECT_NEAR(b.y0, c.expected.y0, 0.5f) << c.label;
        EXPECT_NEAR(b.x1, c.expected.x1, 0.5f) << c.label;
        EXPECT_NEAR(b.y1, c.expected.y1, 0.5f) << c.label;
        EXPECT_NEAR(b.area, c.expected.area, 2.f) << c.label;
        EXPECT_EQ(b.color, c.expected.color) << c.label;
    }
}

// An image keeps what it worked out for its last draw while nothing that draw hung on changed.
// After each change, what it draws must be, bit for bit, what an image that had the change from
// the start draws.
TEST_F(DrawTest, KeptImageDrawsWhatAFreshOneDrawsAfterEveryChange) {
    std::filesystem::create_directories(eng.dir() / "sprites");
    eng.write("sprites/block.json", R"({"size": [40, 20], "shapes": [{"type": "rect"}]})");
    eng.write("sprites/tall.json", R"({"size": [10, 30], "pivot": [0, 0], "shapes": [{"type": "rect"}]})");
    std::string error;
    const SpriteRef block = Sprite::load("block", &error), tall = Sprite::load("tall", &error);
    ASSERT_TRUE(block && tall) << error;
    using Change = std::function<void(GameObject&, Image&)>;
    struct Case {
        const char* label;
        Change before, after; // the kept image is drawn between the two
        bool drawsNothing = false;
    };
    const Change none = [](GameObject&, Image&) {};
    // A before step is there where the scene's starting state would leave nothing to change: an
    // image has to be clear before it can be shown again, and has to have a sprite before that can
    // be swapped or taken away.
    const Case cases[] = {
        {"nothing changed", none, none},
        {"recoloured", none, [](GameObject&, Image& i) { i.color = {1, 0, 0, 0.25f}; }},
        {"tinted", none, [](GameObject&, Image& i) { i.setTint({0.5f, 0.5f, 1, 1}); }},
        {"made clear", none, [](GameObject&, Image& i) { i.color.a = 0; }, true},
        {"shown again", [](GameObject&, Image& i) { i.color.a = 0; }, [](GameObject&, Image& i) { i.color.a = 0.5f; }},
        {"fill grown", none, [](GameObject&, Image& i) { i.setFillAmount(0.9f); }},
        {"fill emptied", none, [](GameObject&, Image& i) { i.setFillAmount(0); }, true},
        {"fill made whole", none, [](GameObject&, Image& i) { i.setFillAmount(1); }},
        {"whole made partial", [](GameObject&, Image& i) { i.setFillAmount(1); },
         [](GameObject&, Image& i) { i.setFillAmount(0.3f); }},
        {"fill turned horizontal", none, [](GameObject&, Image& i) { i.fillMethod = Image::FillMethod::Horizontal; }},
        {"fill from the top", none, [](GameObject&, Image& i) { i.fillOrigin = Image::FillOrigin::Top; }},
        {"fill anticlockwise", none, [](GameObject&, Image& i) { i.fillClockwise = false; }},
        {"given a sprite", none, [&](GameObject&, Image& i) { i.sprite = block; }},
        {"sprite swapped", [&](GameObject&, Image& i) { i.sprite = block; }, [&](GameObject&, Image& i) { i.sprite = tall; }},
        {"sprite taken away", [&](GameObject&, Image& i) { i.sprite = tall; }, [](GameObject&, Image& i) { i.sprite = nullptr; }},
        {"aspect kept", [&](GameObject&, Image& i) { i.sprite = tall; }, [](GameObject&, Image& i) { i.preserveAspect = true; }},
        {"resized", none, [](GameObject& o, Image&) { o.getComponent<RectTransform>()->sizeDelta = {120, 340}; }},
        {"squashed flat", none, [](GameObject& o, Image&) { o.getComponent<RectTransform>()->sizeDelta.y = 0; }, true},
        {"moved", none, [](GameObject& o, Image&) { o.getComponent<RectTransform>()->setAnchoredPosition({-250, 75}); }},
        {"moved by its Transform", none, [](GameObject& o, Image&) { o.transform().setLocalPosition({30, 40, 0}); }},
        {"scaled", none, [](GameObject& o, Image&) { o.transform().setLocalScale({0.5f, 2, 1}); }},
        {"turned", [&](GameObject&, Image& i) { i.sprite = block; }, [](GameObject& o, Image&) { o.transform().setLocalRotation(30); }},
        {"screen resized", none, [&](GameObject&, Image&) { setScreen({800, 1000}); }},
    };
    using Triangles = std::vector<RecordingBackend::Triangle>;
    // Runs one case and returns what its last draw recorded. With keptFirst the image draws twice
    // before the change and so has kept results that could go stale; without it the change is
    // already there at the first draw. The rest is the same for both runs.
    auto drawnAfter = [&](const Case& c, bool keptFirst) {
        // The last case leaves the screen at 800 x 1000, and its kept run comes before its fresh
        // one, so the size is put back on every run.
        setScreen({1920, 1080});
        load(kDrawScene);
        find("Canvas/Caption").setActive(false);
        GameObject& gauge = find("Canvas/Gauge");
        Image& image = *gauge.getComponent<Image>();
        c.before(gauge, image);
        if (keptFirst) {
            draw();
            draw();
        }
        c.after(gauge, image);
        draw();
        return backend.triangles;
    };
    // Compares the raw bytes of the vertices, so even a last-bit rounding difference counts. Given
    // both ends, std::equal also fails when the lengths differ, and the texture has to be the same
    // one in both runs.
    auto sameBits = [](const Triangles& x, const Triangles& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& a, const auto& b) {
            return std::memcmp(a.v, b.v, sizeof a.v) == 0 && a.texture == b.texture;
        });
    };
    for (const Case& c : cases) {
        const Triangles kept = drawnAfter(c, true), fresh = drawnAfter(c, false);
        // Two empty recordings would compare equal, so this makes sure that a case draws when it
        // should and draws nothing when it should not.
        EXPECT_EQ(fresh.empty(), c.drawsNothing) << c.label;
        EXPECT_TRUE(sameBits(kept, fresh)) << c.label << ": " << kept.size() << " triangles kept, " << fresh.size() << " fresh";
    }
}

// Counts texture work over a label's life. The sum created + updated is the number of times pixels
// were handed over, whichever of the two ways was used. The text's colour is part of those pixels,
// its alpha is not.
TEST_F(DrawTest, LabelTextureIsMadeOnceAndRemadeOnlyWhenItsPixelsChange) {
    load(kDrawScene);
    find("Canvas/Gauge").setActive(false);
    Label& label = *find("Canvas/Caption").getComponent<Label>();
    draw();
    ASSERT_EQ(backend.triangles.size(), 2u);
    EXPECT_NE(backend.triangles[0].texture, 0u);
    EXPECT_EQ(backend.created, 1);
    draw();
    draw();
    EXPECT_EQ(backend.created + backend.updated, 1) << "unchanged text reuses its texture";

    label.color.a = 0.5f;
    draw();
    EXPECT_EQ(backend.created + backend.updated, 1) << "alpha is applied when drawing";
    EXPECT_FLOAT_EQ(backend.triangles[0].v[0].color.a, 0.5f);

    label.color.r = 0.2f;
    draw();
    label.text = "Play later";
    draw();
    // One for the first draw, one for the new red value and one for the new text.
    EXPECT_EQ(backend.created + backend.updated, 3);

    eng->world().destroy(&find("Canvas/Caption"));
    eng.frames(1);
    draw();
    EXPECT_EQ(backend.destroyed, backend.created) << "a destroyed label's texture is released";
    EXPECT_EQ(ui->textures().size(), 0u);
}

// Forty letters at a size of a million on one unbroken line are far wider than kMaxPixels. The
// second draw is there to check that the warning is not repeated.
TEST_F(DrawTest, TextTooLargeForATextureIsSkippedWithAWarning) {
    load(kDrawScene);
    find("Canvas/Gauge").setActive(false);
    Label& label = *find("Canvas/Caption").getComponent<Label>();
    label.text = std::string(40, 'W');
    label.fontSize = 1e6f;
    label.wrap = false;
    LogCapture capture;
    draw();
    draw();
    EXPECT_TRUE(backend.triangles.empty());
    EXPECT_EQ(capture.count("too large to draw"), 1);
    EXPECT_GT(label.preferredSize().x, TextLayout::kMaxPixels) << "it still measures";
}

TEST_F(DrawTest, LabelQuadSitsWhereItsAlignmentPutsIt) {
    load(kDrawScene);
    find("Canvas/Gauge").setActive(false);
    Label& label = *find("Canvas/Caption").getComponent<Label>();
    draw();
    ASSERT_EQ(backend.triangles.size(), 2u);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const auto& t : backend.triangles)
        for (const auto& v : t.v) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
    const Vec2 size = label.preferredSize();
    EXPECT_NEAR((x0 + x1) / 2, 960, 1.f) << "centred across";
    EXPECT_NEAR((y0 + y1) / 2, 540 - 300, 1.f) << "and down the middle of its rectangle";
    EXPECT_NEAR(x1 - x0, std::ceil(size.x), 1.f);
    EXPECT_NEAR(y1 - y0, std::ceil(size.y), 1.f);
}

TEST_F(DrawTest, HeadlessBackEndLaysOutTextButMakesNoPixels) {
    load(kDrawScene);
    // Takes the place of the recording back end for this draw. The label can still be measured, so
    // sizes do not depend on pixels having been made.
    NullRenderBackend null({1920, 1080});
    null.beginFrame();
    ui->draw(null);
    EXPECT_EQ(null.liveTextures(), 0u);
    EXPECT_GT(find("Canvas/Caption").getComponent<Label>()->preferredSize().x, 0);
}

// ---- labels: links and measuring ----

TEST_F(UiFixture, LinkUnderThePointerIsReported) {
    // At 1280 x 720 the scale is 2/3, so mixing up layout pixels and canvas units moves the probed
    // points. At scale 1 such a mistake would go unnoticed.
    setScreen({1280, 720});
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Terms", "rect": {"sizeDelta": [900, 200]},
       "components": [{"type": "Label", "fontSize": 48, "alignment": "middleLeft",
                       "text": "Read the <link=\"https://example.org/terms\">terms</link> first"}]}]}]})");
    Label& label = *find("Canvas/Terms").getComponent<Label>();
    RectTransform& rect = *find("Canvas/Terms").getComponent<RectTransform>();
    const TextLayout* layout = label.layout();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->lines.size(), 1u);
    const float scale = find("Canvas").getComponent<Canvas>()->scaleFactor();
    const FloatRect r = rect.rect();
    const float midY = 0; // middle alignment: the line's centre is the rectangle's
    // Runs are placed in layout pixels from the line's left end, but the rectangle is in canvas
    // units, hence the division: 60 pixels along is 90 units at scale 2/3. With middleLeft
    // alignment the line starts at the rectangle's left edge, r.x.
    auto screenAt = [&](float pixelX) { return rect.localToScreen().apply({r.x + pixelX / scale, midY}); };
    const TextRun* link = nullptr;
    for (const TextRun& run : layout->lines[0].runs)
        if (!run.link.empty()) link = &run;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->utf8, "terms");

    EXPECT_EQ(label.linkAt(screenAt(link->x + link->width / 2)), std::optional<std::string>("https://example.org/terms"));
    EXPECT_EQ(label.linkAt(screenAt(link->x - 10)), std::nullopt);
    EXPECT_EQ(label.linkAt(screenAt(link->x + link->width + 10)), std::nullopt);
    // Level with the link across, but 5 units under the top of a rectangle 200 high, where a line
    // of size 48 in the middle does not reach.
    EXPECT_EQ(label.linkAt(rect.localToScreen().apply({r.x + (link->x + 2) / scale, r.y + r.height - 5})), std::nullopt)
        << "above the line";
}

TEST_F(UiFixture, LabelMeasuresInCanvasUnitsAtAnyScreenSize) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "T", "rect": {"sizeDelta": [300, 100]}, "components": [{"type": "Label", "text": "Wrapped words in a box"}]}]}]})");
    Label& label = *find("Canvas/T").getComponent<Label>();
    const Vec2 atFull = label.preferredSize();
    setScreen({960, 540});
    const Vec2 atHalf = label.preferredSize();
    // Sizes are in canvas units, so halving the screen must not halve them. They need only be
    // close, because the text is laid out at a different pixel size: 8 percent of a width of 290
    // is about 23 units.
    EXPECT_NEAR(atHalf.x, atFull.x, atFull.x * 0.08f);
    EXPECT_NEAR(atHalf.y, atFull.y, atFull.y * 0.08f);
    EXPECT_LE(atFull.x, 300.5f);
    EXPECT_GE(label.layout()->lines.size(), 2u);
    label.wrap = false;
    EXPECT_EQ(label.layout()->lines.size(), 1u);
    EXPECT_GT(label.preferredSize().x, 300);
}

TEST_F(UiFixture, UnknownFontNameFallsBackWithOneError) {
    LogCapture capture;
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "T", "rect": {"sizeDelta": [300, 100]}, "components": [{"type": "Label", "text": "x", "font": "klingon"}]}]}]})");
    Label& label = *find("Canvas/T").getComponent<Label>();
    EXPECT_GT(label.preferredSize().x, 0);
    // New text has to be laid out again with the same missing font, and the error still may not
    // appear a second time.
    label.text = "y";
    EXPECT_GT(label.preferredSize().x, 0);
    EXPECT_EQ(capture.count("no font named \"klingon\""), 1);
}

} // namespace
} // namespace ui_test
