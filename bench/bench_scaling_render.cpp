// How the frame's drawing grows with the sprites in a scene: a frame of a scene of 100, 1,000
// and 10,000 sprites (see Scaling.h for how the sizes are measured and the figure worked out).
//
//   scaling_sprites   a rendered frame, headless, of a grid of sprites twice as wide as the view
//                     (half of them culled), one in thirty moving each frame, the rest still
//
// The case checks what it drew: on the frame after the timed ones, the sprites drawn are counted
// against those whose place lies in the view, and the hash of the triangles handed to the back end
// is compared with that of the same scene built afresh at those places (nothing kept from earlier
// frames).

#include "HashingBackend.h"
#include "Scaling.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace engine;
using bench::threadCpuSeconds;
constexpr int kRounds = 5, kFrames = 20, kMovingEvery = 30;
constexpr float kSize = 0.2f; // a sprite's side, world units (20 pixels at 100 to the unit)

struct SpriteScene {
    SpriteScene() {
        Log::setConsoleEnabled(false);
        registerRenderTypes();
        std::filesystem::create_directories(dir / "sprites");
        std::ofstream(dir / "sprites" / "tile.json") << R"({"size": [20, 20], "shapes": [{"type": "rect", "color": "#b5722f"},
            {"type": "rect", "outline": 3, "color": "#6e3f16"}]})";
        EngineConfig config;
        config.assetsDir = dir;
        config.prefsFile = dir / "prefs.json";
        eng = std::make_unique<Engine>(config);
        auto b = std::make_unique<bench::HashingBackend>();
        backend = b.get();
        system = static_cast<RenderSystem*>(&eng->addSubsystem(std::make_unique<RenderSystem>(std::move(b))));
        tile = Sprite::load("tile", nullptr);
    }
    ~SpriteScene() {
        eng.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // 100 columns across twice the view's width, as many rows as it takes over its height; every
    // sprite placed where frame `f` puts it.
    void build(int n, int f) {
        World& w = eng->world();
        camera = &w.createObject("camera").addComponent<Camera>();
        camera->orthographicSize = 10;
        const Bounds view = camera->viewBounds();
        const int rows = (n + 99) / 100;
        renderers.clear();
        homes.clear();
        for (int i = 0; i < n; ++i) {
            const float x = view.center.x + view.extents.x * (float(i % 100) / 49.5f - 1.f) * 2.f;
            const float y = view.center.y + view.extents.y * (float(i / 100) / float(std::max(rows - 1, 1)) * 1.8f - 0.9f);
            GameObject& o = w.createObject("tile");
            auto& s = o.addComponent<SpriteRenderer>();
            s.sprite = tile;
            s.sortingOrder = i % 3;
            renderers.push_back(&s);
            homes.push_back({x, y, float(i % 5) * 0.1f});
        }
        for (int i = 0; i < n; ++i) place(i, f);
    }
    void place(int i, int f) {
        Vec3 p = homes[size_t(i)];
        if (i % kMovingEvery == 0) {
            const float t = float(f) * 0.05f;
            p = {p.x + 0.3f * std::cos(t), p.y + 0.3f * std::sin(t), p.z};
        }
        renderers[size_t(i)]->transform().setPosition(p);
    }
    void frame(int f) {
        for (size_t i = 0; i < renderers.size(); i += kMovingEvery) place(int(i), f);
        eng->frame(1.f / 60);
    }
    /// The sprites whose rectangle reaches into the view, counted by hand.
    int inView() const {
        const Bounds view = camera->viewBounds();
        int count = 0;
        for (const SpriteRenderer* s : renderers) {
            const Vec3 p = s->transform().position();
            count += std::fabs(p.x - view.center.x) <= view.extents.x + kSize / 2 &&
                     std::fabs(p.y - view.center.y) <= view.extents.y + kSize / 2;
        }
        return count;
    }
    int drawn() { return int(system->visibleRenderers(*camera).size()); }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-scaling-render-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> eng;
    bench::HashingBackend* backend = nullptr;
    RenderSystem* system = nullptr;
    SpriteRef tile;
    Camera* camera = nullptr;
    std::vector<SpriteRenderer*> renderers;
    std::vector<Vec3> homes;
};

double spritesFrame(SpriteScene& s, int n, bool& ok) {
    s.build(n, 0);
    s.backend->hashing = false;
    s.frame(0); // the first frame keeps nothing yet
    const double t = threadCpuSeconds();
    for (int f = 1; f <= kFrames; ++f) s.frame(f);
    const double seconds = (threadCpuSeconds() - t) / kFrames;

    s.backend->hashing = true;
    s.frame(kFrames + 1);
    const uint64_t kept = s.backend->hash;
    const int drawn = s.drawn();
    ok = ok && drawn > 0 && drawn < n && drawn == s.inView();
    s.eng->world().unloadScene();
    s.build(n, kFrames + 1);
    s.eng->frame(1.f / 60);
    ok = ok && s.backend->hash == kept && s.drawn() == drawn;
    s.eng->world().unloadScene();
    return seconds;
}

void BM_ScalingRender(benchmark::State& state) {
    SpriteScene scene;
    const std::vector<bench::ScalingCase> cases = {
        {"scaling_sprites", [&](int n, bool& ok) { return spritesFrame(scene, n, ok); }}};
    bench::runScaling(state, cases, kRounds);
}
BENCHMARK(BM_ScalingRender)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

FIGURES_MAIN({})
