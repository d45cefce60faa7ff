// How costs grow with the level: the same work on a level of 1,000 props and on one of 10,000,
// each figure the cost at 10,000 over the cost at 1,000 (10 when the cost grows in step with the
// props, 1 when it does not grow at all).
//
//   scaling_unload        a scene of static props (a box collider each) unloaded
//   scaling_destroy_many  every prop destroyed in one frame
//   scaling_toggle_frame  a frame of the level with one prop hidden or shown and one found by name
//
// The two sizes are measured in turn, round after round, in the same run, so that both see the
// machine as it is; each side's figure is its median round, in the thread's own CPU time (the
// machine is shared, and a 10,000-prop round is long enough to be interrupted more often than a
// 1,000-prop one). Both sides check that they did what they say (the props they made are gone,
// the toggled prop was found each frame).

#include "Figures.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace {

// CPU time of this thread, in seconds.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
constexpr int kSmall = 1000, kLarge = 10000, kRounds = 7, kToggleFrames = 60;

struct Level {
    Level() {
        engine::Log::setConsoleEnabled(false);
        engine::registerPhysicsTypes();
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
    // A grid of boxes, 100 to a row, each a root of the scene with a static collider.
    // Then a frame with a physics step, as a level runs before it goes.
    std::vector<engine::GameObject*> build(int n) {
        std::vector<engine::GameObject*> props;
        for (int i = 0; i < n; ++i) {
            engine::GameObject& o = eng->world().createObject("prop" + std::to_string(i));
            o.transform().setPosition({float(i % 100) * 2.f, float(i / 100) * 2.f, 0});
            o.addComponent<engine::BoxCollider2D>();
            props.push_back(&o);
        }
        eng->frame(0.03f);
        return props;
    }
    bool empty() const { return eng->world().objectCount() == 0; }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-scaling-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> eng;
};

double since(double t) { return cpuSeconds() - t; }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Case {
    const char* figure;
    double (*measure)(Level&, int n, bool& ok);
    std::vector<double> small, large;
};

double unload(Level& l, int n, bool& ok) {
    l.build(n);
    const double t = cpuSeconds();
    l.eng->world().unloadScene();
    const double s = since(t);
    ok = ok && l.empty();
    return s;
}

double destroyMany(Level& l, int n, bool& ok) {
    std::vector<engine::GameObject*> props = l.build(n);
    const double t = cpuSeconds();
    for (engine::GameObject* o : props) l.eng->world().destroy(o);
    l.eng->world().flushDestroyed();
    const double s = since(t);
    ok = ok && l.empty();
    return s;
}

double toggleFrame(Level& l, int n, bool& ok) {
    std::vector<engine::GameObject*> props = l.build(n);
    const double t = cpuSeconds();
    for (int f = 0; f < kToggleFrames; ++f) {
        // Even props are toggled, odd ones looked for.
        engine::GameObject* p = props[2 * (size_t(f * 7919) % (props.size() / 2))];
        p->setActive(!p->activeSelf());
        ok = ok && l.eng->world().find("prop" + std::to_string(2 * ((f * 104729) % (n / 2)) + 1)) != nullptr;
        l.eng->frame(1.f / 60);
    }
    const double s = since(t) / kToggleFrames;
    l.eng->world().unloadScene();
    return s;
}

std::vector<Case> g_cases = {{"scaling_unload", unload, {}, {}},
                             {"scaling_destroy_many", destroyMany, {}, {}},
                             {"scaling_toggle_frame", toggleFrame, {}, {}}};
bool g_ok = true;

void BM_Scaling(benchmark::State& state) {
    Level level;
    for (auto _ : state)
        for (int round = 0; round < kRounds; ++round)
            for (Case& c : g_cases) {
                c.small.push_back(c.measure(level, kSmall, g_ok));
                c.large.push_back(c.measure(level, kLarge, g_ok));
            }
    if (!g_ok) return state.SkipWithError("a side did not do its work (props left over, or a prop not found)");
    for (const Case& c : g_cases) {
        state.counters[std::string(c.figure) + "_1k_us"] = median(c.small) * 1e6;
        state.counters[std::string(c.figure) + "_10k_us"] = median(c.large) * 1e6;
        bench::reportFigure(c.figure, median(c.large) / median(c.small), 12);
    }
}
BENCHMARK(BM_Scaling)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

FIGURES_MAIN({})
