// The renderer's cost per frame: 5000 shape sprites (some rotated, some drawn outside a mask,
// some off screen, one in ten moving every frame) culled, sorted, transformed, clipped and batched
// by the RenderSystem into a headless back end — beside a plain loop that does the same work with
// nothing kept from frame to frame: it culls by the same boxes, sorts what it keeps, transforms
// every vertex of it and clips the masked sprites. The figure is render time / plain time:
// render_frame_ratio under a still camera, render_pan_ratio under one that moves every frame (as
// it follows a vehicle in a level).
//
// Both sides hash what they would hand a back end (each triangle corner's position, summed, so
// the order does not count) and count the sprites they drew; the two are printed beside the
// figure, and a mismatch fails the run: a figure whose sides did different work means nothing.

#include "Figures.h"
#include "HashingBackend.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

using namespace engine;

namespace {

constexpr int kSprites = 5000;

using bench::cornerHash;
using bench::HashingBackend;

struct Scene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-render-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    RenderSystem* system = nullptr;
    HashingBackend* backend = nullptr;
    std::vector<SpriteRef> sprites;
    std::vector<SpriteRenderer*> renderers;
    std::vector<Vec3> homes; // where the moving ones circle around
    Camera* camera = nullptr;
    bool panning;
    int frame = 0;

    explicit Scene(bool panning) : panning(panning) {
        Log::setConsoleEnabled(false);
        std::filesystem::create_directories(dir / "sprites");
        std::ofstream(dir / "sprites" / "box.json") << R"({"size": [40, 40], "shapes": [{"type": "rect", "color": "#b5722f"},
            {"type": "rect", "outline": 4, "color": "#6e3f16"}]})";
        std::ofstream(dir / "sprites" / "ball.json") << R"({"size": [30, 30], "shapes": [{"type": "circle", "center": [15, 15], "radius": 15}]})";
        std::ofstream(dir / "sprites" / "sky.json") << R"({"size": [100, 100], "shapes": [{"type": "rect",
            "gradient": {"from": [0, 0], "to": [0, 100], "colors": ["#3a7bd5", "#9fd3f5", "#e8f6ff"]}}]})";
        EngineConfig config;
        config.assetsDir = dir;
        config.prefsFile = dir / "prefs.json";
        engine = std::make_unique<Engine>(config);
        auto b = std::make_unique<HashingBackend>();
        backend = b.get();
        system = static_cast<RenderSystem*>(&engine->addSubsystem(std::make_unique<RenderSystem>(std::move(b))));
        for (const char* name : {"box", "ball", "sky"}) sprites.push_back(Sprite::load(name, nullptr));

        World& w = engine->world();
        camera = &w.createObject("camera").addComponent<Camera>();
        camera->orthographicSize = 10;
        Random& r = engine->random();
        for (int i = 0; i < kSprites; ++i) {
            GameObject& o = w.createObject("s");
            // A quarter of them lie off screen and are culled.
            o.transform().setPosition({r.range(-24.f, 24.f), r.range(-12.f, 12.f), r.range(-1.f, 1.f)});
            o.transform().setRotation(i % 3 == 0 ? r.range(0.f, 360.f) : 0.f);
            auto& s = o.addComponent<SpriteRenderer>();
            s.sprite = sprites[i % sprites.size()];
            s.sortingOrder = i % 7;
            if (i % 50 == 0) s.maskInteraction = MaskInteraction::VisibleOutsideMask;
            renderers.push_back(&s);
            homes.push_back(o.transform().position());
        }
        GameObject& hole = w.createObject("hole");
        hole.addComponent<SpriteMask>().sprite = sprites[1];
        hole.transform().setLocalScale({20, 20, 1});
        engine->frame(1.f / 60.f);
    }
    /// One in ten sprites takes a step along a small circle: what moves in a level's frame. The
    /// places depend on the frame number only, so both sides can be checked on the same frame.
    void moveSome() {
        ++frame;
        const float t = static_cast<float>(frame) * 0.05f;
        for (size_t i = 0; i < renderers.size(); i += 10)
            renderers[i]->transform().setPosition({homes[i].x + 0.5f * std::cos(t), homes[i].y + 0.5f * std::sin(t), homes[i].z});
        if (panning) camera->transform().setPosition({3 * std::sin(t * 0.2f), 0.5f * std::cos(t * 0.3f), 0});
    }
    /// Puts the scene on the frame both sides are checked on.
    void checkFrame() {
        frame = 1000;
        moveSome();
    }
    ~Scene() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

struct Work {
    uint64_t hash = 0;
    int sprites = 0;
};
Work g_render, g_plain, g_renderPan, g_plainPan;

void renderFrames(benchmark::State& state, bool panning, Work& work) {
    Scene scene(panning);
    const Camera& camera = *scene.camera;
    for (auto _ : state) {
        scene.moveSome();
        scene.system->render();
    }
    scene.checkFrame();
    scene.system->render();
    work = {scene.backend->hash, 0};
    for (Renderer* r : scene.system->visibleRenderers(camera)) work.sprites += dynamic_cast<SpriteRenderer*>(r) != nullptr;
    state.counters["sprites"] = work.sprites;
    state.counters["triangles"] = scene.system->backend().stats().triangles;
    state.counters["drawCalls"] = scene.system->backend().stats().drawCalls;
}
void BM_RenderFrame(benchmark::State& state) { renderFrames(state, false, g_render); }
void BM_RenderPanning(benchmark::State& state) { renderFrames(state, true, g_renderPan); }
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPanning)->Unit(benchmark::kMillisecond);

// A sprite's world matrix worked out from its own place, as if the engine kept none (the sprites
// are roots of the scene, unmirrored).
Affine2 plainToWorld(const SpriteRenderer& s) {
    const Transform& t = s.transform();
    return Affine2::trs(t.localPosition().xy(), t.localRotation(), t.localScale().xy());
}

// The same frame with nothing kept: cull, sort, transform, clip the masked, hash.
void plainFrames(benchmark::State& state, bool panning, Work& work) {
    Scene scene(panning);
    const Camera& camera = *scene.camera;
    const std::vector<SpriteMask*> maskSprites = scene.engine->world().findObjectsOfType<SpriteMask>();
    Affine2 view;
    bool placed = false;
    PolygonSet masks;
    std::vector<RenderVertex> corners;
    auto placeMasks = [&] {
        masks.clear();
        for (SpriteMask* mask : maskSprites) {
            const Affine2 m = view * mask->transform().localToWorld();
            const PolygonSet& cover = mask->sprite->coverage();
            for (int i = 0; i < cover.count(); ++i) {
                corners.clear();
                for (int c = 0; c < cover.size(i); ++c) corners.push_back({m.apply(cover.polygon(i)[c].position), {}, {}});
                masks.add(corners.data(), static_cast<int>(corners.size()));
            }
        }
    };
    for (const SpriteRenderer* s : scene.renderers)
        if (s->gameObject().parent() || s->flipX || s->flipY) state.SkipWithError("a sprite the plain side cannot place");
    struct Drawn {
        int order;
        float z;
        const SpriteRenderer* sprite;
    };
    std::vector<Drawn> drawn;
    std::vector<RenderVertex> out;
    out.reserve(kSprites * 64);
    PolygonClipper clipper;
    PolygonSet pieces, next;
    std::vector<Vec2> clip;
    auto frame = [&] {
        uint64_t hash = 0;
        // The still camera's view and masks are the same every frame, and worked out once.
        if (panning || !placed) {
            view = camera.worldToScreen();
            placeMasks();
            placed = true;
        }
        const Bounds viewBox = camera.viewBounds();
        drawn.clear();
        for (const SpriteRenderer* s : scene.renderers) {
            const Bounds b = s->sprite->worldBounds(plainToWorld(*s), s->transform().localPosition().z);
            if (b.overlaps2D(viewBox)) drawn.push_back({s->sortingOrder, b.center.z, s});
        }
        std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.order != b.order ? a.order < b.order : a.z > b.z; });
        out.clear();
        for (const Drawn& d : drawn) {
            const Affine2 m = view * plainToWorld(*d.sprite);
            for (const SpriteMesh& mesh : d.sprite->sprite->meshes()) {
                const size_t first = out.size();
                for (const RenderVertex& v : mesh.vertices) out.push_back({m.apply(v.position), v.color, v.uv});
                if (d.sprite->maskInteraction == MaskInteraction::None) {
                    for (int i : mesh.indices) hash += cornerHash(out[first + i].position);
                    continue;
                }
                for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
                    const RenderVertex triangle[3] = {out[first + mesh.indices[k]], out[first + mesh.indices[k + 1]],
                                                      out[first + mesh.indices[k + 2]]};
                    pieces.clear();
                    pieces.add(triangle, 3);
                    for (int i = 0; i < masks.count() && pieces.count() > 0; ++i) {
                        clip.clear();
                        for (int c = 0; c < masks.size(i); ++c) clip.push_back(masks.polygon(i)[c].position);
                        next.clear();
                        for (int p = 0; p < pieces.count(); ++p)
                            clipper.subtract(pieces.polygon(p), pieces.size(p), clip.data(), static_cast<int>(clip.size()), next);
                        std::swap(pieces, next);
                    }
                    for (int p = 0; p < pieces.count(); ++p) {
                        const RenderVertex* c = pieces.polygon(p);
                        for (int f = 1; f + 1 < pieces.size(p); ++f)
                            hash += cornerHash(c[0].position) + cornerHash(c[f].position) + cornerHash(c[f + 1].position);
                    }
                }
            }
        }
        benchmark::DoNotOptimize(out.data());
        return hash;
    };
    for (auto _ : state) {
        scene.moveSome();
        benchmark::DoNotOptimize(frame());
    }
    scene.checkFrame();
    work.hash = frame();
    work.sprites = static_cast<int>(drawn.size());
    state.counters["sprites"] = work.sprites;
}
void BM_PlainSpriteTransform(benchmark::State& state) { plainFrames(state, false, g_plain); }
void BM_PlainPanning(benchmark::State& state) { plainFrames(state, true, g_plainPan); }
BENCHMARK(BM_PlainSpriteTransform)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPanning)->Unit(benchmark::kMillisecond);

// Both sides of a figure drew the same: printed, and false (with an error) when they did not.
bool sameWork(const char* figure, const Work& render, const Work& plain) {
    std::printf("%s sprites %d / %d, hash %016llx / %016llx\n", figure, render.sprites, plain.sprites,
                static_cast<unsigned long long>(render.hash), static_cast<unsigned long long>(plain.hash));
    if (render.sprites == plain.sprites && render.hash == plain.hash) return true;
    std::fprintf(stderr, "%s: the two sides drew different work\n", figure);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const int rc = bench::runWithFigures(argc, argv, {{"render_frame_ratio", "BM_RenderFrame", "BM_PlainSpriteTransform", 3.0},
                                                      {"render_pan_ratio", "BM_RenderPanning", "BM_PlainPanning", 3.0}});
    bool same = true;
    // A pair not run (filtered out) has nothing to check.
    if (g_render.sprites != 0 || g_plain.sprites != 0) same = sameWork("render_frame_work", g_render, g_plain) && same;
    if (g_renderPan.sprites != 0 || g_plainPan.sprites != 0) same = sameWork("render_pan_work", g_renderPan, g_plainPan) && same;
    return same ? rc : 1;
}
