// The water on the fires: a water cannon spraying over a row of fires. The cannon's step — its
// particles moved with a line cast each against the colliders, the hits bounced and reported to
// the fires, which count them — beside a plain loop over the same particles doing the same line
// casts and nothing else. The figure is how much the particle step adds to the casts it cannot do
// without.
//
// The fires are set to take more hits than the run can bring, so they burn (and their boxes stand)
// throughout, and the emitter is stepped by hand: switched off as a component and kept playing, it
// is advanced only by the timed call.

#include "Figures.h"

#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/GameTypes.h"
#include "game/props/Fire.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60;

// The level: ground, the cannon, five fires in reach of its arc.
std::string fireLevel() {
    std::string fires;
    for (int i = 0; i < 5; ++i)
        fires += R"(, {"template": "Fire", "name": "Fire)" + std::to_string(i) + R"(", "transform": {"position": [)" +
                 std::to_string(4.5 + i) + R"(, 0]}, "overrides": {".": {"components": {"Fire": {"maxParticleColliions": 1e9}}}}})";
    return R"({"objects": [
      {"name": "Ground", "layer": "Ground", "transform": {"position": [-10, 0]},
       "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [40, 0], [40, -4], [0, -4]]]}]},
      {"template": "WaterCannon", "name": "WaterCannon"})" +
           fires + "]}";
}

float firesHit();

// One engine, on a copy of the shipped assets with the level beside them, kept for every benchmark.
struct Level {
    Level() {
        engine::Log::setConsoleEnabled(false);
        engine::registerPhysicsTypes();
        engine::registerRenderTypes();
        engine::registerAudioTypes();
        game::registerGameTypes();
        fs::copy(GAME_ASSETS_DIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::ofstream(dir / "scenes" / "BenchFires.json") << fireLevel();
        engine::EngineConfig config;
        config.assetsDir = dir;
        config.prefsFile = dir / "prefs.json";
        eng = std::make_unique<engine::Engine>(config);
        eng->addSubsystem(std::make_unique<engine::PhysicsSystem>(*eng));
        std::string error;
        if (!eng->scenes().loadNow("BenchFires", &error)) {
            std::fprintf(stderr, "bench_props: %s\n", error.c_str());
            return;
        }
        spray = eng->world().find("WaterCannon/Nozzle")->getComponent<engine::ParticleSystem>();
        for (int i = 0; i < 120; ++i) eng->frame(kFrame); // the arc fills
        const bool playing = spray->isPlaying();
        spray->setEnabled(false);
        if (playing) spray->play();
        for (int i = 0; i < 90; ++i) spray->simulate(kFrame); // the arc fills again, by hand
        // The figure means nothing unless the water reaches the fires while it is taken.
        if (firesHit() == 0) spray = nullptr;
    }
    ~Level() {
        eng.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir = fs::temp_directory_path() / ("bench-props-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> eng;
    engine::ParticleSystem* spray = nullptr;
};

Level& level() {
    static Level l;
    return l;
}

// Water hits the fires have counted.
float firesHit() {
    float hits = 0;
    for (auto* f : engine::Engine::current().world().findObjectsOfType<game::Fire>(true)) hits += f->fireCollisionCount;
    return hits;
}

void BM_ParticleStepWithCollisions(benchmark::State& state) {
    engine::ParticleSystem* spray = level().spray;
    if (!spray) return state.SkipWithError("the level did not load, or its water missed the fires");
    double live = 0;
    for (auto _ : state) {
        spray->simulate(kFrame);
        live += spray->particleCount();
    }
    state.counters["live_particles"] = live / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParticleStepWithCollisions)->Unit(benchmark::kMicrosecond);

void BM_PlainLinecastLoop(benchmark::State& state) {
    engine::ParticleSystem* spray = level().spray;
    if (!spray) return state.SkipWithError("the level did not load, or its water missed the fires");
    const uint32_t mask = spray->collidesWith.bits;
    const engine::Vec2 gravity = engine::Physics2D::gravity() * spray->gravityModifier;
    int hits = 0;
    for (auto _ : state) {
        for (const auto& p : spray->particles()) {
            const engine::Vec2 velocity = p.velocity + gravity * kFrame;
            hits += engine::Physics2D::linecast(p.position, p.position + velocity * kFrame, mask).has_value();
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PlainLinecastLoop)->Unit(benchmark::kMicrosecond);

} // namespace

FIGURES_MAIN({{"particle_step_ratio", "BM_ParticleStepWithCollisions", "BM_PlainLinecastLoop", 1.5}})
