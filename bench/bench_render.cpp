// The renderer's cost per frame: 5000 shape sprites (some rotated, some masked out, some off
// screen) plus a particle system and a rope, culled, sorted, transformed and batched by the
// RenderSystem into a headless back end — beside a plain loop that only transforms the same
// vertices into a buffer. The figure is render time / plain transform time.

#include "Figures.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

using namespace engine;

namespace {

constexpr int kSprites = 5000;

struct Scene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-render-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    RenderSystem* system = nullptr;
    std::vector<SpriteRef> sprites;

    Scene() {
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
        system = static_cast<RenderSystem*>(&engine->addSubsystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>())));
        for (const char* name : {"box", "ball", "sky"}) sprites.push_back(Sprite::load(name, nullptr));

        World& w = engine->world();
        w.createObject("camera").addComponent<Camera>().orthographicSize = 10;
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
        }
        GameObject& hole = w.createObject("hole");
        hole.addComponent<SpriteMask>().sprite = sprites[1];
        hole.transform().setLocalScale({20, 20, 1});
        auto& ps = w.createObject("fountain").addComponent<ParticleSystem>();
        ps.rateOverTime = 300;
        ps.startLifetime = {2, 2};
        auto& rope = w.createObject("rope").addComponent<LineRenderer>();
        rope.points = {{-5, 5, 0}, {0, 2, 0}, {5, 5, 0}, {8, 0, 0}};
        for (int i = 0; i < 150; ++i) engine->frame(1.f / 60.f); // particles reach a steady count
    }
    ~Scene() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.system->render();
    state.counters["triangles"] = scene.system->backend().stats().triangles;
    state.counters["drawCalls"] = scene.system->backend().stats().drawCalls;
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The least any renderer must do: every sprite's vertices through its transform into a buffer.
void BM_PlainSpriteTransform(benchmark::State& state) {
    Scene scene;
    std::vector<const SpriteRenderer*> all;
    for (auto* s : scene.engine->world().findObjectsOfType<SpriteRenderer>()) all.push_back(s);
    std::vector<RenderVertex> out;
    out.reserve(kSprites * 64);
    const Affine2 view = scene.engine->world().find("camera")->getComponent<Camera>()->worldToScreen();
    for (auto _ : state) {
        out.clear();
        for (const SpriteRenderer* s : all) {
            const Affine2 m = view * s->transform().localToWorld();
            for (const SpriteMesh& mesh : s->sprite->meshes())
                for (const RenderVertex& v : mesh.vertices) out.push_back({m.apply(v.position), v.color, v.uv});
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PlainSpriteTransform)->Unit(benchmark::kMillisecond);

} // namespace

FIGURES_MAIN({{"render_frame_ratio", "BM_RenderFrame", "BM_PlainSpriteTransform", 3.0}})
