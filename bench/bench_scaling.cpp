// How costs grow with the level: the same work on a level of 100, 1,000 and 10,000 props (see
// Scaling.h for how the sizes are measured and the figure worked out).
//
//   scaling_unload        a scene of static props (a box collider each) unloaded
//   scaling_destroy_many  every prop destroyed in one frame
//   scaling_toggle_frame  a frame of the level with one prop hidden or shown and one found by name
//
// Every case checks that it did what it says (the props it made are gone, the toggled prop was
// found each frame).

#include "Scaling.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using bench::threadCpuSeconds;
constexpr int kRounds = 7, kToggleFrames = 60;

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

double since(double t) { return threadCpuSeconds() - t; }

double unload(Level& l, int n, bool& ok) {
    l.build(n);
    const double t = threadCpuSeconds();
    l.eng->world().unloadScene();
    const double s = since(t);
    ok = ok && l.empty();
    return s;
}

double destroyMany(Level& l, int n, bool& ok) {
    std::vector<engine::GameObject*> props = l.build(n);
    const double t = threadCpuSeconds();
    for (engine::GameObject* o : props) l.eng->world().destroy(o);
    l.eng->world().flushDestroyed();
    const double s = since(t);
    ok = ok && l.empty();
    return s;
}

double toggleFrame(Level& l, int n, bool& ok) {
    std::vector<engine::GameObject*> props = l.build(n);
    const double t = threadCpuSeconds();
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

void BM_Scaling(benchmark::State& state) {
    Level level;
    const std::vector<bench::ScalingCase> cases = {
        {"scaling_unload", [&](int n, bool& ok) { return unload(level, n, ok); }},
        {"scaling_destroy_many", [&](int n, bool& ok) { return destroyMany(level, n, ok); }},
        {"scaling_toggle_frame", [&](int n, bool& ok) { return toggleFrame(level, n, ok); }}};
    bench::runScaling(state, cases, kRounds);
}
BENCHMARK(BM_Scaling)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

FIGURES_MAIN({})
