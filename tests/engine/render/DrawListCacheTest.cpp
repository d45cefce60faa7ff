// A camera's drawing list is sorted again only when what it gathers changes, and a sprite's box is
// worked out again only when what it is made from changes. Each case changes one thing after two
// frames and expects the next frame's list and boxes to match a scene that had the change from
// the start, and to differ from the frame before.

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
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
        {"flipped", [](ListScene& s) { s.d->flipX = true; }},
        {"sprite swapped", [](ListScene& s) { s.a->sprite = s.wide; }},
        {"sprite cleared", [](ListScene& s) { s.g->clearSprite(); }},
        {"camera moved", [](ListScene& s) { s.camera->transform().setPosition({12, 0, -10}); }},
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

} // namespace
