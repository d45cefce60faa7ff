// A sprite renderer keeps its sprite's pixels from frame to frame; whatever they depend on must
// make it draw anew. Each case changes one thing after a frame was drawn and expects the next
// frame to match a scene that had the change from the start — and to differ from the frame before.

#include "RenderTestSupport.h"

#include "engine/render/SpriteMask.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

using namespace engine;
using render_test::RecordingBackend;
using render_test::RenderFixture;

namespace {

// A camera, a plain box, a box drawn inside a mask under a parent, and the mask.
struct MaskedScene {
    RenderFixture f;
    Camera* camera = nullptr;
    SpriteRenderer* box = nullptr;
    SpriteRenderer* masked = nullptr;
    SpriteMask* mask = nullptr;
    SpriteRef wide;

    MaskedScene() {
        camera = &f.camera("cam");
        SpriteRef square = f.rectSprite("square", 100, 100);
        wide = f.rectSprite("wide", 300, 60);
        box = &f.sprite("box", square, {-1, 0, 0}, {0.5f, 0.2f, 0.1f, 1});
        GameObject& holder = f.eng->world().createObject("holder");
        holder.transform().setPosition({1, 0.5f, 0});
        GameObject& inner = f.eng->world().createObject("inner", &holder);
        masked = &inner.addComponent<SpriteRenderer>();
        masked->sprite = f.rectSprite("tall", 80, 200);
        masked->maskInteraction = MaskInteraction::VisibleInsideMask;
        mask = &f.eng->world().createObject("hole").addComponent<SpriteMask>();
        mask->sprite = square;
        mask->transform().setPosition({1, 1, 0});
    }
    std::vector<RecordingBackend::Triangle> frame() {
        f.eng.frames(1);
        return f.backend->triangles;
    }
};

bool same(const std::vector<RecordingBackend::Triangle>& x, const std::vector<RecordingBackend::Triangle>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (!(x[i].a == y[i].a && x[i].b == y[i].b && x[i].c == y[i].c && x[i].color == y[i].color)) return false;
    return true;
}

struct ChangeCase {
    const char* label;
    std::function<void(MaskedScene&)> change;
};

TEST(SpriteMeshCacheTest, EveryChangeItDependsOnDrawsAnew) {
    const ChangeCase cases[] = {
        {"moved", [](MaskedScene& s) { s.box->transform().setPosition({-2, 0.3f, 0}); }},
        {"rotated", [](MaskedScene& s) { s.box->transform().setRotation(30); }},
        {"scaled", [](MaskedScene& s) { s.box->transform().setLocalScale({2, 1, 1}); }},
        {"parent moved", [](MaskedScene& s) { s.masked->gameObject().parent()->transform().setPosition({1.2f, 0.8f, 0}); }},
        {"sprite swapped", [](MaskedScene& s) { s.box->sprite = s.wide; }},
        {"sprite cleared", [](MaskedScene& s) { s.box->clearSprite(); }},
        {"colour", [](MaskedScene& s) { s.box->color = {0.1f, 0.9f, 0.3f, 0.5f}; }},
        {"flipped x", [](MaskedScene& s) { s.masked->flipX = true; }},
        {"flipped y", [](MaskedScene& s) { s.masked->flipY = true; }},
        {"order", [](MaskedScene& s) { s.box->sortingOrder = 3; }},
        {"camera moved", [](MaskedScene& s) { s.camera->transform().setPosition({0.4f, -0.3f, -10}); }},
        {"camera zoomed", [](MaskedScene& s) { s.camera->orthographicSize = 3; }},
        {"mask moved", [](MaskedScene& s) { s.mask->transform().setPosition({0.8f, 0.6f, 0}); }},
        {"mask sprite swapped", [](MaskedScene& s) { s.mask->sprite = s.wide; }},
        {"mask switched off", [](MaskedScene& s) { s.mask->setEnabled(false); }},
        {"interaction changed", [](MaskedScene& s) { s.masked->maskInteraction = MaskInteraction::VisibleOutsideMask; }},
        {"interaction dropped", [](MaskedScene& s) { s.masked->maskInteraction = MaskInteraction::None; }},
    };
    for (const ChangeCase& c : cases) {
        MaskedScene drawnBefore;
        const auto before = drawnBefore.frame();
        drawnBefore.frame(); // the pixels are kept
        EXPECT_TRUE(same(drawnBefore.frame(), before)) << c.label << ": drawn from what was kept";
        c.change(drawnBefore);
        const auto after = drawnBefore.frame();

        MaskedScene fresh;
        c.change(fresh);
        EXPECT_TRUE(same(after, fresh.frame())) << c.label;
        EXPECT_FALSE(same(after, before)) << c.label << ": the change shows nothing, so the case proves nothing";
        // The new pixels are kept on the next frame and drawn from what was kept on the one after.
        EXPECT_TRUE(same(drawnBefore.frame(), after)) << c.label;
        EXPECT_TRUE(same(drawnBefore.frame(), after)) << c.label;
    }
}

// Resting sprites under a moving camera keep their vertices and are only moved: every frame must be
// what a scene built at that place draws, to the bit, whether the camera pans, stops, comes back,
// zooms or turns, and whether a sprite moves or turns under it.
TEST(SpriteMeshCacheTest, PanningOverKeptSpritesDrawsWhatAFreshSceneDrawsToTheBit) {
    struct Place {
        Vec2 camera;
        float size = 5, cameraTurn = 0;
        Vec3 box{-1, 0, 0};
        float boxTurn = 0;
    };
    const Place frames[] = {
        {{0, 0}},
        {{0, 0}},
        {{0.3712345f, -0.2087654f}},
        {{0.7424690f, -0.4175308f}},
        {{0.7424690f, -0.4175308f}},
        {{0.7424690f, -0.4175308f}},
        {{0, 0}},
        {{0, 0}, 5, 0, {-1.3137f, 0.2071f, 0}},
        {{1.1111111f, 0.0333333f}, 5, 0, {-1.7137f, 0.2071f, 0}},
        {{1.1111111f, 0.0333333f}, 5, 0, {-1.7137f, 0.2071f, 0}, 20},
        {{1.4444444f, 0.0333333f}, 5, 0, {-1.7137f, 0.2071f, 0}, 20},
        {{1.4444444f, 0.0333333f}, 3.3f},
        {{1.4444444f, 0.0333333f}, 3.3f, 15},
        {{-0.5555555f, 0.9876543f}, 3.3f, 15},
        {{-0.5555555f, 0.9876543f}, 3.3f, 15},
    };
    auto put = [](MaskedScene& s, const Place& p) {
        s.camera->transform().setPosition({p.camera.x, p.camera.y, -10});
        s.camera->transform().setRotation(p.cameraTurn);
        s.camera->orthographicSize = p.size;
        s.box->transform().setPosition(p.box);
        s.box->transform().setRotation(p.boxTurn);
    };
    auto sameBits = [](const std::vector<RecordingBackend::Triangle>& x, const std::vector<RecordingBackend::Triangle>& y) {
        return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0;
    };
    MaskedScene panned;
    std::vector<RecordingBackend::Triangle> before;
    for (size_t i = 0; i < std::size(frames); ++i) {
        put(panned, frames[i]);
        const auto drawn = panned.frame();
        MaskedScene fresh;
        put(fresh, frames[i]);
        EXPECT_FALSE(drawn.empty());
        EXPECT_TRUE(sameBits(drawn, fresh.frame())) << "frame " << i;
        if (i > 0 && std::memcmp(&frames[i], &frames[i - 1], sizeof(Place)) != 0)
            EXPECT_FALSE(same(drawn, before)) << "frame " << i << ": the move shows nothing, so it proves nothing";
        before = drawn;
    }
}

// Under a panning camera every corner handed to the back end — its position, colour and texture
// place — is the one a scene built at that place hands over, to the bit: an untinted sprite, a
// tinted turned one and one that turns every frame, each of a gradient (a colour per corner) and
// an image (texture places).
TEST(SpriteMeshCacheTest, PanningKeepsEveryCornerWholeColourAndTexturePlaceIncluded) {
    struct PictureScene {
        RenderFixture f;
        Camera* camera = &f.camera("cam");
        SpriteRenderer* spinning = nullptr;
        PictureScene() {
            std::filesystem::create_directories(f.eng.dir() / "sprites");
            render_test::writePairPng(f.eng.dir() / "sprites" / "pair.png");
            f.eng.write("sprites/picture.json", R"({"size": [120, 80], "shapes": [
                {"type": "rect", "gradient": {"from": [0, 0], "to": [120, 80], "colors": ["#3a7bd5", "#e8f6ff", "#6e3f16"]}},
                {"type": "circle", "center": [60, 40], "radius": 30, "color": "#b5722f"},
                {"type": "image", "file": "pair.png", "rect": [10, 10, 40, 20]}]})");
            std::string error;
            const SpriteRef picture = Sprite::load("picture", &error);
            EXPECT_TRUE(picture) << error;
            f.sprite("plain", picture, {-2, 0.5f, 0});
            SpriteRenderer& tinted = f.sprite("tinted", picture, {1.5f, -1, 0}, {0.9f, 0.5f, 0.25f, 0.75f});
            tinted.transform().setRotation(30);
            spinning = &f.sprite("spinning", picture, {0.5f, 1.5f, 0});
        }
        std::vector<RenderVertex> frame(int i) {
            camera->transform().setPosition({0.1234567f * float(i % 5), -0.0765432f * float(i % 3), -10});
            spinning->transform().setRotation(7.5f * float(i));
            f.eng.frames(1);
            return f.backend->corners;
        }
    };
    PictureScene panned;
    for (int i = 0; i < 12; ++i) {
        const std::vector<RenderVertex> drawn = panned.frame(i);
        PictureScene fresh;
        const std::vector<RenderVertex> expected = fresh.frame(i);
        ASSERT_FALSE(drawn.empty());
        ASSERT_EQ(drawn.size(), expected.size()) << "frame " << i;
        EXPECT_EQ(std::memcmp(drawn.data(), expected.data(), drawn.size() * sizeof(RenderVertex)), 0) << "frame " << i;
    }
}

TEST(SpriteMeshCacheTest, UnchangedFramesDrawTheSameAndTwoCamerasEachTheirOwn) {
    MaskedScene s;
    const auto first = s.frame();
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(same(s.frame(), first));
    EXPECT_TRUE(same(s.frame(), first));

    // A second camera over half the screen draws the same sprites at other pixels; neither may
    // take the other's.
    Camera& second = s.f.camera("second", {0.5f, 0, -10}, 4);
    second.depth = 1;
    second.rect = {0.5f, 0, 0.5f, 1};
    const auto both = s.frame();
    ASSERT_GT(both.size(), first.size());
    EXPECT_TRUE(same({both.begin(), both.begin() + static_cast<long>(first.size())}, first));
    EXPECT_TRUE(same(s.frame(), both));
}

// The batch finds a kept piece's pixels where the same run of the frame before left them; pieces
// that come in another order, after other writes or in other runs must still draw what a batch
// that never drew before draws.
TEST(SpriteMeshCacheTest, KeptPiecesDrawRightWhereverTheyLandInTheBatch) {
    RenderFixture f;
    const SpriteRef sprites[3] = {f.rectSprite("a", 100, 50), f.rectSprite("b", 40, 120), f.rectSprite("c", 70, 70)};
    const Color tints[3] = {Color::white(), {0.5f, 1, 0.25f, 1}, Color::white()};
    SpriteMeshCache caches[3];
    auto play = [&](RenderBatch& batch, const std::string& ops, SpriteMeshCache* kept) {
        std::istringstream in(ops);
        for (std::string op; in >> op;) {
            if (op == "clip") batch.setClip({{0, 0}, {250, 0}, {250, 400}, {0, 400}});
            else if (op == "unclip") batch.clearClip();
            else if (op == "D") { // written straight in, as text is
                RenderBatch::Span s = batch.allocate(3, 3);
                for (int k = 0; k < 3; ++k) {
                    s.vertices[k] = {{10.f * k, 300.f + 7 * k}, Color::white(), {}};
                    s.indices[k] = s.base + k;
                }
            } else { // "A" at its place, "a" the same sprite moved off it
                const int i = std::tolower(op[0]) - 'a';
                const float away = std::islower(op[0]) ? 13.37f : 0;
                SpriteMeshCache fresh;
                batch.addSprite(sprites[i], Affine2::trs({100.f + 60 * i + away, 200 - away / 3}, 10.f * i, {100, 100}),
                                tints[i], MaskInteraction::None, kept ? kept[i] : fresh);
            }
        }
        batch.flush();
    };
    RecordingBackend backend, freshBackend;
    RenderBatch batch(backend);
    // Then moves, which write only the corners of a piece found where it was: back and forth,
    // moved while others change place, after straight writes and clipping.
    const char* frames[] = {"A B C", "A B C", "A B C", "A C", "A C", "D A C", "D A C", "A clip B unclip C",
                            "A clip B unclip C", "A B C", "B A C", "B A C", "C", "A B C", "A B C",
                            "a B C", "a B C", "A B C", "a b c", "A B C", "a b C", "b a C", "b a C", "D a c",
                            "D A c", "a clip b unclip C", "a clip B unclip c", "A B C", "c", "C", "a B C"};
    for (const char* ops : frames) {
        backend.beginFrame();
        play(batch, ops, caches);
        freshBackend.beginFrame();
        RenderBatch freshBatch(freshBackend);
        play(freshBatch, ops, nullptr);
        EXPECT_FALSE(backend.triangles.empty());
        EXPECT_TRUE(same(backend.triangles, freshBackend.triangles)) << ops;
    }
}

} // namespace
