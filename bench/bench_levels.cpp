// The heaviest shipped level, played headless by its recorded solution as the game's headless
// runner plays it (physics, audio, the null renderer and the UI; a fixed 1/60 s frame).
//
// The heaviest is worked out when the benchmark starts: every numbered level is loaded and the
// one with the most physics bodies, particle emitters and objects (props) together is played.
// The figures:
//
//   heaviest_level_real_per_sim   thread CPU seconds per simulated second of play, start to the
//                                 success window (0.05: twenty times faster than real time)
//   heaviest_level_game_overhead  the game's own work (the components' callbacks and routines,
//                                 the engine's dispatch of them) over Box2D's own step
//
// In each frame the physics subsystem is timed, inside it Box2D's step (as Box2D measures it),
// the other engine shares (audio, drawing, UI) and the particle emitters (advanced and drawn apart,
// see FrameLaps.h: those of the scene and the ones that appear under them); what is left of the
// engine's frame (the scripted input is applied outside it) is the game's own work. The engine's
// bridge around the step (bodies and transforms kept in step) is neither, and is printed beside.
//
// The game's share is a remainder of wall-clock laps, so one time slice lost to another process
// (milliseconds, on a loaded machine) inside a lap of a few microseconds would outweigh the whole
// play's game work in that share. A frame in which the thread was switched out is therefore left
// out of every share alike (all shares come from the same frames, and how many were left out is
// printed); the CPU time per simulated second counts every frame.
//
// Each play is checked: the level is won, and by the same frame with the same bodies every time
// (a hash of where they end).

#include "FrameLaps.h"

#include "app/InputScript.h"
#include "app/Subsystems.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/level/GameScript.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using bench::Lap;
using bench::Stopwatch;
using Clock = bench::LapClock;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Times this thread has given up the processor, by its own wait or taken off by the scheduler.
long contextSwitches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

// Adds up Box2D's own measure of each step, read right after the physics subsystem took it.
class StepMeter final : public engine::Subsystem {
public:
    explicit StepMeter(engine::PhysicsSystem& physics) : physics_(physics) {}
    void physicsStep() override {
        seconds += physics_.box2dWorld().GetProfile().step * 1e-3;
        ++steps;
    }
    double seconds = 0;
    long steps = 0;

private:
    engine::PhysicsSystem& physics_;
};

fs::path solutionsDir() { return fs::path(GAME_ASSETS_DIR).parent_path() / "tests" / "levels"; }

struct Weight {
    std::string scene;
    int bodies = 0, emitters = 0;
    size_t objects = 0;
    size_t total() const { return static_cast<size_t>(bodies + emitters) + objects; }
};

std::unique_ptr<engine::Engine> headlessEngine(const fs::path& data) {
    app::RunOptions o;
    o.dataDir = data;
    return app::startEngine(o, false);
}

// Loads every numbered level that has a solution and weighs it.
Weight heaviestLevel(const fs::path& data) {
    Weight best;
    auto eng = headlessEngine(data);
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_ASSETS_DIR) / "scenes")) {
        const std::string scene = entry.path().stem().string();
        if (entry.path().extension() != ".json" || scene.empty() ||
            !std::all_of(scene.begin(), scene.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        if (!fs::exists(solutionsDir() / (scene + ".input")) || !eng->scenes().loadNow(scene)) continue;
        Weight w{scene, eng->subsystem<engine::PhysicsSystem>()->box2dWorld().GetBodyCount(),
                 static_cast<int>(eng->world().findObjectsOfType<engine::ParticleSystem>(true).size()),
                 eng->world().objectCount()};
        if (w.total() > best.total() || (w.total() == best.total() && std::stoi(w.scene) < std::stoi(best.scene))) best = w;
    }
    return best;
}

// The timed shares of the frames kept (see above).
struct Shares {
    double total = 0, physics = 0, step = 0, engineShares = 0, particles = 0;
    int frames = 0;
};

struct Play {
    int frames = 0;
    bool won = false;
    uint64_t hash = 0; // where the bodies end
    double cpu = 0;
    Shares kept;
    long steps = 0, liveParticles = 0; // at the end
};

Play play(const std::string& scene, const app::InputScript& script, const fs::path& data) {
    engine::EngineConfig config;
    config.assetsDir = GAME_ASSETS_DIR;
    config.prefsFile = data / "prefs.json";
    engine::Engine eng(config);
    Lap physics, others, particles;
    eng.addSubsystem(std::make_unique<Stopwatch>(nullptr, &physics));
    auto& ps = static_cast<engine::PhysicsSystem&>(eng.addSubsystem(std::make_unique<engine::PhysicsSystem>(eng)));
    auto& meter = static_cast<StepMeter&>(eng.addSubsystem(std::make_unique<StepMeter>(ps)));
    eng.addSubsystem(std::make_unique<Stopwatch>(&physics, &others));
    eng.addSubsystem(std::make_unique<engine::AudioSystem>(eng.clock(), engine::AudioBackend::Null));
    eng.addSubsystem(std::make_unique<engine::RenderSystem>(std::make_unique<engine::NullRenderBackend>(eng.input().screenSize())));
    eng.addSubsystem(std::make_unique<engine::UiSystem>());
    eng.addSubsystem(std::make_unique<Stopwatch>(&others, &particles));
    auto& particleStep = static_cast<bench::ParticleStep&>(eng.addSubsystem(std::make_unique<bench::ParticleStep>(eng)));
    eng.addSubsystem(std::make_unique<Stopwatch>(&particles, nullptr));
    // Played as the highest open level, as the replay of the levels plays it.
    eng.prefs().setInt("level_activeCount_memory", std::stoi(scene));
    Play p;
    if (!eng.scenes().loadNow(scene)) return p;
    auto* level = eng.world().find("Main Camera")->getComponent<game::GameScript>();
    particleStep.adoptScene();
    const int last = script.actions().empty() ? 0 : script.actions().back().frame;
    const double cpu0 = cpuSeconds();
    while (p.frames < last + 600 && !level->MissionSuccessfulDisplayed && !level->MissionFailedDisplayed) {
        script.apply(++p.frames, eng);
        const Shares before{0, physics.seconds, meter.seconds, others.seconds, particles.seconds};
        const long switches = contextSwitches();
        const auto t0 = Clock::now();
        eng.frame(1.f / 60.f);
        const double frame = std::chrono::duration<double>(Clock::now() - t0).count();
        if (contextSwitches() != switches) continue;
        p.kept.total += frame;
        p.kept.physics += physics.seconds - before.physics;
        p.kept.step += meter.seconds - before.step;
        p.kept.engineShares += others.seconds - before.engineShares;
        p.kept.particles += particles.seconds - before.particles;
        ++p.kept.frames;
    }
    p.cpu = cpuSeconds() - cpu0;
    p.won = level->MissionSuccessfulDisplayed;
    p.steps = meter.steps;
    for (auto* e : eng.world().findObjectsOfType<engine::ParticleSystem>(true)) p.liveParticles += e->particleCount();
    for (const b2Body* b = ps.box2dWorld().GetBodyList(); b; b = b->GetNext()) {
        const b2Vec2 at = b->GetPosition();
        p.hash = (p.hash ^ std::bit_cast<uint32_t>(at.x)) * 0x100000001b3ull;
        p.hash = (p.hash ^ std::bit_cast<uint32_t>(at.y)) * 0x100000001b3ull;
    }
    return p;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double g_realPerSim = -1, g_overhead = -1;

void BM_HeaviestLevel(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    app::registerAllTypes();
    const fs::path data = fs::temp_directory_path() / ("bench-levels-" + std::to_string(::getpid()));
    const Weight heaviest = heaviestLevel(data);
    std::string error;
    auto script = heaviest.scene.empty() ? std::nullopt
                                         : app::InputScript::load(solutionsDir() / (heaviest.scene + ".input"), &error);
    if (!script) {
        fs::remove_all(data);
        return state.SkipWithError(("no level to play: " + error).c_str());
    }
    std::vector<double> realPerSim, overhead;
    Play first;
    bool same = true;
    for (auto _ : state) {
        fs::remove_all(data);
        const Play p = play(heaviest.scene, *script, data);
        if (realPerSim.empty()) first = p;
        same = same && p.won && p.frames == first.frames && p.hash == first.hash;
        const Shares& k = p.kept;
        const double game = k.total - k.physics - k.engineShares - k.particles;
        realPerSim.push_back(p.cpu / (p.frames / 60.0));
        overhead.push_back(game / k.step);
        const double perFrame = 1e6 / std::max(k.frames, 1);
        state.counters["frames_left_out"] = p.frames - k.frames;
        state.counters["frame_us"] = k.total * perFrame;
        state.counters["box2d_step_us"] = k.step * perFrame;
        state.counters["bridge_us"] = (k.physics - k.step) * perFrame;
        state.counters["audio_render_ui_us"] = k.engineShares * perFrame;
        state.counters["particles_us"] = k.particles * perFrame;
        state.counters["game_us"] = game * perFrame;
    }
    fs::remove_all(data);
    std::printf("heaviest level %s: %d bodies, %d particle emitters, %zu objects; won at frame %d, %ld steps, "
                "%ld particles live at the end, end hash %016llx\n",
                heaviest.scene.c_str(), heaviest.bodies, heaviest.emitters, heaviest.objects, first.frames, first.steps,
                first.liveParticles, static_cast<unsigned long long>(first.hash));
    if (!same) return state.SkipWithError("a play was not won, or not by the same frame with the same bodies");
    g_realPerSim = median(realPerSim);
    g_overhead = median(overhead);
}
BENCHMARK(BM_HeaviestLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_realPerSim >= 0) std::printf("heaviest_level_real_per_sim %.4f target 0.05\n", g_realPerSim);
    if (g_overhead >= 0) std::printf("heaviest_level_game_overhead %.3f target 0.30\n", g_overhead);
    return 0;
}
