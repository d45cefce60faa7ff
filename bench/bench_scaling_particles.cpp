// How the particles' cost grows with the level (see Scaling.h for how the sizes are measured and
// the figure worked out):
//
//   scaling_particles  a frame of an emitter kept at n live particles, raining over a field of
//                      n / 10 static boxes they bounce off: every move cast against the colliders,
//                      then every particle drawn (the null back end)
//
// The field and the emitter's box grow with n, so the particles stay as thick over the boxes at
// every size. The case checks that the emitter held n particles after every frame, and that every
// round of a size left the particles in the same places (a hash of their positions).

#include "Scaling.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderSystem.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using bench::threadCpuSeconds;
constexpr int kRounds = 7, kWarmFrames = 40, kFrames = 10;
constexpr float kFrame = 1.f / 60;

struct Level {
    Level() {
        engine::Log::setConsoleEnabled(false);
        engine::registerPhysicsTypes();
        engine::registerRenderTypes();
        engine::EngineConfig config;
        config.assetsDir = dir;
        config.prefsFile = dir / "prefs.json";
        eng = std::make_unique<engine::Engine>(config);
        eng->addSubsystem(std::make_unique<engine::PhysicsSystem>(*eng));
    }
    ~Level() {
        eng.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // n / 10 boxes in rows, 2 units apart and 1.5 units between rows, under an emitter as wide and
    // as high as the field, which starts full and is stepped by hand from here on.
    engine::ParticleSystem& build(int n) {
        const int boxes = n / 10, columns = static_cast<int>(std::ceil(std::sqrt(float(boxes))));
        const int rows = (boxes + columns - 1) / columns;
        for (int i = 0; i < boxes; ++i) {
            engine::GameObject& o = eng->world().createObject("box" + std::to_string(i));
            o.transform().setPosition({float(i % columns) * 2.f, float(i / columns) * 1.5f, 0});
            o.addComponent<engine::BoxCollider2D>().setSize({0.6f, 0.3f});
        }
        engine::GameObject& rain = eng->world().createObject("rain");
        rain.transform().setPosition({float(columns - 1), float(rows - 1) * 0.75f + 1.f, 0});
        auto& ps = rain.addComponent<engine::ParticleSystem>();
        ps.setEnabled(false);
        ps.simulationSpace = engine::ParticleSystem::Space::World;
        ps.shape = engine::ParticleSystem::Shape::Box;
        ps.shapeBox = {float(columns) * 2.f, float(rows) * 1.5f};
        ps.startSpeed = {0.5f, 2};
        ps.startLifetime = {0.8f, 1.2f};
        ps.startSize = {0.05f, 0.1f};
        ps.gravityModifier = 1;
        ps.rateOverTime = 4.f * float(n); // more than die in any frame: the emitter stays full
        ps.maxParticles = n;
        ps.collision = true;
        ps.bounce = 0.5f;
        ps.play();
        eng->frame(kFrame); // the colliders join the physics world
        eng->random().seed(7);
        ps.emit(n);
        return ps;
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-scaling-particles-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> eng;
    engine::NullRenderBackend backend;
    engine::RenderBatch batch{backend}; // kept, as the game keeps its batch from frame to frame
    std::map<int, uint64_t> hashes; // of each size's first round
};

void frame(Level& l, engine::ParticleSystem& ps) {
    ps.simulate(kFrame);
    l.batch.worldToPixels = engine::Affine2::trs({20, 20}, 0, {8, 8});
    ps.draw(l.batch);
    l.batch.flush();
}

uint64_t positionsHash(const engine::ParticleSystem& ps) {
    uint64_t h = 1469598103934665603ull;
    for (const auto& p : ps.particles())
        for (float v : {p.position.x, p.position.y}) h = (h ^ std::bit_cast<uint32_t>(v)) * 1099511628211ull;
    return h;
}

double particleFrame(Level& l, int n, bool& ok) {
    engine::ParticleSystem& ps = l.build(n);
    for (int f = 0; f < kWarmFrames; ++f) frame(l, ps);
    const double t = threadCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        frame(l, ps);
        ok = ok && ps.particleCount() == n;
    }
    const double s = (threadCpuSeconds() - t) / kFrames;
    const uint64_t hash = positionsHash(ps);
    ok = ok && l.hashes.try_emplace(n, hash).first->second == hash;
    l.eng->world().unloadScene();
    return s;
}

void BM_ScalingParticles(benchmark::State& state) {
    Level level;
    bench::runScaling(state, {{"scaling_particles", [&](int n, bool& ok) { return particleFrame(level, n, ok); }}}, kRounds);
    for (const auto& [n, hash] : level.hashes) state.counters["positions_hash_" + std::to_string(n)] = double(hash % 1000000);
}
BENCHMARK(BM_ScalingParticles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

FIGURES_MAIN({})
