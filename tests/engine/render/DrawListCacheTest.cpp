// A camera's drawing list is sorted again only when what it gathers changes, and a sprite's box is
// worked out again only when what it is made from changes. Each case changes one thing after two
// frames and expects the next frame's list and boxes to match a scene that had the change from
// the start, and to differ from the frame before.

#include "RenderTestSupport.h"

#include "engine/render/CameraRenderListener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;
using render_test::RenderFixture;

namespace {

struct ListScene {
    RenderFixture f;
    Camera* camera = nullptr;
    SpriteRenderer *a, *b, *c, *d, *e, *g;
    std::vector<SpriteRenderer*> live; // whose boxes a frame reads
    SpriteRef wide;

    ListScene() {
        camera = &f.camera("cam");
        SpriteRef square = f.rectSprite("square", 100, 100);
        SpriteRef corner = f.rectSprite("corner", 120, 60, ", \"pivot\": [0, 0]");
        wide = f.rectSprite("wide", 300, 60);
        a = &f.sprite("a", square, {-1, 0, 0});
        b = &f.sprite("b", square, {1, 1, 0});
        b->sortingOrder = 1;
        c = &f.sprite("c", square, {0, -1, 1});
        GameObject& holder = f.eng->world().createObject("holder");
        holder.transform().setPosition({2, -2, 0});
        holder.transform().setRotation(30);
        d = &f.sprite("d", corner);
        d->gameObject().setParent(&holder, false);
        e = &f.sprite("e", square, {20, 0, 0}); // off screen
        g = &f.sprite("g", square, {-2, 2, 0});
        live = {a, b, c, d, e, g};
    }
    struct Frame {
        std::vector<std::string> drawn;
        std::vector<float> boxes; // every renderer's, drawn or not
        bool operator==(const Frame&) const = default;
    };
    Frame frame() {
        f.eng.frames(1);
        Frame out;
        for (Renderer* r : f.system->visibleRenderers(*camera)) out.drawn.push_back(r->gameObject().name());
        for (SpriteRenderer* r : live) {
            const Bounds k = r->bounds();
            out.boxes.insert(out.boxes.end(), {k.center.x, k.center.y, k.center.z, k.extents.x, k.extents.y});
        }
        return out;
    }
};

struct ChangeCase {
    const char* label;
    std::function<void(ListScene&)> change;
};

TEST(DrawListCacheTest, EveryChangeToWhatIsGatheredOrToABoxShowsOnTheNextFrame) {
    const ChangeCase cases[] = {
        {"sorting order", [](ListScene& s) { s.a->sortingOrder = 2; }},
        {"nearer", [](ListScene& s) { s.c->transform().setPosition({0, -1, -1}); }},
        // -0 sorts nearer than 0: a box kept by value comparison would miss it.
        {"z of minus zero", [](ListScene& s) { s.a->transform().setPosition({-1, 0, -0.f}); }},
        {"moved out of view", [](ListScene& s) { s.b->transform().setPosition({1, 9, 0}); }},
        {"moved into view", [](ListScene& s) { s.e->transform().setPosition({3, 0, 0}); }},
        {"disabled", [](ListScene& s) { s.a->setEnabled(false); }},
        {"object hidden", [](ListScene& s) { s.b->gameObject().setActive(false); }},
        {"destroyed", [](ListScene& s) {
             s.f.eng->world().destroy(&s.c->gameObject());
             std::erase(s.live, s.c);
         }},
        {"created", [](ListScene& s) { s.f.sprite("h", s.wide, {0, 0, 0.5f}); }},
        {"parent turned", [](ListScene& s) { s.d->gameObject().parent()->transform().setRotation(-60); }},
        {"scaled", [](ListScene& s) { s.a->transform().setLocalScale({3, 0.5f, 1}); }},
        {"re-parented", [](ListScene& s) { s.g->gameObject().setParent(s.d->gameObject().parent(), false); }},
        {"parent hidden", [](ListScene& s) { s.d->gameObject().parent()->setActive(false); }},
        {"flipped", [](ListScene& s) { s.d->flipX = true; }},
        {"flipped upside down", [](ListScene& s) { s.d->flipY = true; }},
        {"sprite swapped", [](ListScene& s) { s.a->sprite = s.wide; }},
        {"sprite cleared", [](ListScene& s) { s.g->clearSprite(); }},
        {"camera moved", [](ListScene& s) { s.camera->transform().setPosition({12, 0, -10}); }},
        {"camera zoomed in", [](ListScene& s) { s.camera->orthographicSize = 0.2f; }},
        {"flipped and swapped, nothing moved", [](ListScene& s) {
             s.b->flipX = true;
             s.b->sprite = s.wide;
         }},
    };
    for (const ChangeCase& k : cases) {
        ListScene drawnBefore;
        drawnBefore.frame();
        const auto before = drawnBefore.frame();
        k.change(drawnBefore);
        const auto after = drawnBefore.frame();

        ListScene fresh;
        k.change(fresh);
        EXPECT_EQ(after, fresh.frame()) << k.label;
        EXPECT_NE(after, before) << k.label << ": the change shows nothing, so the case proves nothing";
        EXPECT_EQ(drawnBefore.frame(), after) << k.label << ": kept on the next frame";
    }
}

struct BeforeCamera : Component, CameraRenderListener {
    std::function<void()> run;
    void onCameraRender(Camera&) override { run(); }
};

// Two cameras that each pass by what the other draws, over a scene changed at random every frame
// (moves, depth, sorting order, layer, enabling, showing, creating, destroying, swapping and
// flipping sprites, a camera moving): after each frame every renderer's box is the one its sprite
// gives at its place now, and each camera's list is the renderers of its layers whose box meets its
// view, sorted afresh by order, then farther first, then creation. The second camera's listener
// changes a renderer between the two cameras' gatherings.
struct TwoCameraScene {
    RenderFixture f;
    Camera* whole = nullptr;
    Camera* water = nullptr;
    std::vector<SpriteRef> sprites;
    std::vector<SpriteRenderer*> live;
    std::mt19937 random{17};
    static constexpr int kWater = 4;

    TwoCameraScene() {
        whole = &f.camera("whole");
        whole->cullingMask.bits = ~(1u << kWater);
        water = &f.camera("water", {3, 1, -10}, 3);
        water->cullingMask.bits = 1u << kWater;
        water->depth = 1;
        water->clearFlags = Camera::ClearFlags::DepthOnly;
        water->gameObject().addComponent<BeforeCamera>().run = [this] { changeBetweenCameras(); };
        sprites = {f.rectSprite("square", 60, 60), f.rectSprite("bar", 240, 40, ", \"pivot\": [0, 0]")};
        for (int i = 0; i < 40; ++i) create();
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    float spread(float half) { return std::uniform_real_distribution<float>(-half, half)(random); }
    SpriteRenderer& any() { return *live[size_t(pick(int(live.size())))]; }
    void create() {
        SpriteRenderer& r = f.sprite("r" + std::to_string(live.size()), sprites[size_t(pick(2))],
                                     {spread(12), spread(7), float(pick(4)) * 0.5f - 1});
        r.sortingOrder = pick(3) - 1;
        r.gameObject().setLayer(pick(3) == 0 ? kWater : 0);
        live.push_back(&r);
    }
    void change() {
        SpriteRenderer& r = any();
        switch (pick(12)) {
        case 0: r.transform().setPosition({spread(12), spread(7), r.transform().position().z}); break;
        case 1: r.transform().setPosition(r.transform().position() + Vec3{0, 0, 0.5f}); break;
        case 2: r.sortingOrder = pick(3) - 1; break;
        case 3: r.gameObject().setLayer(r.gameObject().layer() == kWater ? 0 : kWater); break;
        case 4: r.setEnabled(pick(2) == 0); break;
        case 5: r.gameObject().setActive(pick(2) == 0); break;
        case 6:
            if (live.size() > 10) {
                f.eng->world().destroy(&r.gameObject());
                std::erase(live, &r);
            }
            break;
        case 7: create(); break;
        case 8: r.sprite = sprites[size_t(pick(2))]; break;
        case 9: r.flipX = !r.flipX; break;
        case 10: r.flipY = !r.flipY; break;
        default: water->transform().setPosition({spread(6), spread(3), -10}); break;
        }
    }
    /// Between the two cameras' drawing in a frame: what the first camera gathered is then out of date.
    void changeBetweenCameras() {
        SpriteRenderer& r = any();
        if (pick(2) == 0) r.flipX = !r.flipX;
        else r.sortingOrder = pick(3) - 1;
    }

    static Bounds freshBox(const SpriteRenderer& r) {
        const Transform& t = r.transform();
        if (!r.sprite) return {t.position(), {}};
        Affine2 m = t.localToWorld();
        if (r.flipX || r.flipY) m = m * Affine2::trs({}, 0, {r.flipX ? -1.f : 1.f, r.flipY ? -1.f : 1.f});
        return r.sprite->worldBounds(m, t.position().z);
    }
    std::vector<Renderer*> freshList(const Camera& camera) const {
        std::vector<SpriteRenderer*> in;
        for (SpriteRenderer* r : live)
            if (r->isActiveAndEnabled() && camera.cullingMask.contains(r->gameObject().layer()) &&
                freshBox(*r).overlaps2D(camera.viewBounds()))
                in.push_back(r);
        std::sort(in.begin(), in.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
            const float za = freshBox(*a).center.z, zb = freshBox(*b).center.z;
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            if (za != zb) return za > zb;
            return a->sequence() < b->sequence();
        });
        return {in.begin(), in.end()};
    }
};

TEST(DrawListCacheTest, EachCameraListsItsRenderersInViewInDrawingOrderWhateverChangesBetweenFrames) {
    TwoCameraScene s;
    for (int frame = 0; frame < 300; ++frame) {
        for (int k = s.pick(4); k > 0; --k) s.change();
        s.f.eng.frames(1);
        for (SpriteRenderer* r : s.live) {
            const Bounds kept = r->bounds(), fresh = TwoCameraScene::freshBox(*r);
            ASSERT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << "frame " << frame << ", " << r->gameObject().name();
        }
        ASSERT_EQ(s.f.system->visibleRenderers(*s.whole), s.freshList(*s.whole)) << "frame " << frame;
        ASSERT_EQ(s.f.system->visibleRenderers(*s.water), s.freshList(*s.water)) << "frame " << frame;
    }
}

// With no renderer joining or leaving, a camera's next list is its last one with what moved in,
// out or to another depth or order taken out and put back: each frame a few renderers move in
// and out of both views, change depth, order and layer, and both lists stay the fresh sort.
TEST(DrawListCacheTest, ListsPatchedFromTheFrameBeforeAreTheFreshSort) {
    TwoCameraScene s;
    for (int i = 0; i < 40; ++i) s.create();
    for (int frame = 0; frame < 200; ++frame) {
        for (int k = 1 + s.pick(3); k > 0; --k) {
            SpriteRenderer& r = s.any();
            switch (s.pick(4)) {
            case 0: r.transform().setPosition({s.spread(14), s.spread(9), r.transform().position().z}); break;
            case 1: r.transform().setPosition(r.transform().position() + Vec3{0, 0, s.spread(1)}); break;
            case 2: r.sortingOrder = s.pick(3) - 1; break;
            default: r.gameObject().setLayer(r.gameObject().layer() == TwoCameraScene::kWater ? 0 : TwoCameraScene::kWater); break;
            }
        }
        s.f.eng.frames(1);
        ASSERT_EQ(s.f.system->visibleRenderers(*s.whole), s.freshList(*s.whole)) << "frame " << frame;
        ASSERT_EQ(s.f.system->visibleRenderers(*s.water), s.freshList(*s.water)) << "frame " << frame;
    }
}

} // namespace
