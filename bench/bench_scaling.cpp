// How costs grow with the level: the same work on a level of 100, 1,000 and 10,000 props (see
// Scaling.h for how the sizes are measured and the figure worked out).
//
//   scaling_unload        a scene of static props (a box collider each) unloaded
//   scaling_destroy_many  every prop destroyed in one frame
//   scaling_unload_unstepped   the same scene unloaded before any physics step
//   scaling_destroy_unstepped  every prop destroyed in the frame it was made, before any step
//   scaling_toggle_frame  a frame of the level with one prop hidden or shown and one found by name
//   scaling_resting       a physics step with every body of the level asleep on static ground
//   scaling_unload_resting  the same level, every body at rest on the ground, unloaded
//   scaling_scene_load    a scene file of props (a box collider each) loaded
//
// Every case checks that it did what it says (the props it made are gone, the toggled prop was
// found each frame, every body stayed asleep, the scene brought every prop).

#include "Scaling.h"

#include "engine/Engine.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using bench::threadCpuSeconds;
constexpr int kRounds = 7, kToggleFrames = 60, kRestingSteps = 30;

struct Level {
    Level() {
        engine::Log::setConsoleEnabled(false);
        engine::registerPhysicsTypes();
        engine::EngineConfig config;
        config.assetsDir = dir;
        config.prefsFile = dir / "prefs.json";
        eng = std::make_unique<engine::Engine>(config);
        physics = &static_cast<engine::PhysicsSystem&>(eng->addSubsystem(std::make_unique<engine::PhysicsSystem>(*eng)));
    }
    ~Level() {
        eng.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A grid of boxes, 100 to a row, each a root of the scene with a static collider.
    std::vector<engine::GameObject*> buildUnstepped(int n) {
        std::vector<engine::GameObject*> props;
        for (int i = 0; i < n; ++i) {
            engine::GameObject& o = eng->world().createObject("prop" + std::to_string(i));
            o.transform().setPosition({float(i % 100) * 2.f, float(i / 100) * 2.f, 0});
            o.addComponent<engine::BoxCollider2D>();
            props.push_back(&o);
        }
        return props;
    }
    // The same, then a frame with a physics step, as a level runs before it goes.
    std::vector<engine::GameObject*> build(int n) {
        std::vector<engine::GameObject*> props = buildUnstepped(n);
        eng->frame(0.03f);
        return props;
    }
    // Boxes of 1 m set down on static strips of ground, 100 to a strip, stepped once so that
    // they touch it, then put to sleep as they would after half a second at rest.
    void buildResting(int n) {
        for (int row = 0; row * 100 < n; ++row) {
            engine::GameObject& ground = eng->world().createObject("ground" + std::to_string(row));
            ground.transform().setPosition({99.f, float(row) * 4.f, 0});
            ground.addComponent<engine::BoxCollider2D>().setSize({202.f, 1.f});
        }
        for (int i = 0; i < n; ++i) {
            engine::GameObject& o = eng->world().createObject("crate" + std::to_string(i));
            o.transform().setPosition({float(i % 100) * 2.f, float(i / 100) * 4.f + 1.f, 0});
            o.addComponent<engine::RigidBody2D>();
            o.addComponent<engine::BoxCollider2D>();
        }
        eng->frame(0.f);
        physics->step(1.f / 60);
        for (b2Body* b = physics->box2dWorld().GetBodyList(); b; b = b->GetNext()) b->SetAwake(false);
    }
    int awakeBodies() {
        int awake = 0;
        for (b2Body* b = physics->box2dWorld().GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() ? 1 : 0;
        return awake;
    }
    bool empty() const { return eng->world().objectCount() == 0; }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-scaling-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> eng;
    engine::PhysicsSystem* physics = nullptr;
};

double since(double t) { return threadCpuSeconds() - t; }

double unload(Level& l, int n, bool stepped, bool& ok) {
    if (stepped)
        l.build(n);
    else
        l.buildUnstepped(n);
    const double t = threadCpuSeconds();
    l.eng->world().unloadScene();
    const double s = since(t);
    ok = ok && l.empty() && l.physics->box2dWorld().GetProxyCount() == 0;
    return s;
}

double destroyMany(Level& l, int n, bool stepped, bool& ok) {
    std::vector<engine::GameObject*> props = stepped ? l.build(n) : l.buildUnstepped(n);
    const double t = threadCpuSeconds();
    for (engine::GameObject* o : props) l.eng->world().destroy(o);
    l.eng->world().flushDestroyed();
    const double s = since(t);
    ok = ok && l.empty() && l.physics->box2dWorld().GetProxyCount() == 0;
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

double resting(Level& l, int n, bool& ok) {
    l.buildResting(n);
    ok = ok && l.physics->bodyCount() == size_t(n) && l.awakeBodies() == 0;
    const double t = threadCpuSeconds();
    for (int s = 0; s < kRestingSteps; ++s) l.physics->step(1.f / 60);
    const double seconds = since(t) / kRestingSteps;
    ok = ok && l.awakeBodies() == 0;
    l.eng->world().unloadScene();
    return seconds;
}

double unloadResting(Level& l, int n, bool& ok) {
    l.buildResting(n);
    const double t = threadCpuSeconds();
    l.eng->world().unloadScene();
    const double s = since(t);
    ok = ok && l.empty() && l.physics->bodyCount() == 0;
    return s;
}

// A scene file of n props as the level editor writes them, made once per size.
std::string propScene(Level& l, int n) {
    const std::string name = "props" + std::to_string(n);
    const std::filesystem::path file = l.dir / "scenes" / (name + ".json");
    if (std::filesystem::exists(file)) return name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "{\"objects\": [\n";
    for (int i = 0; i < n; ++i)
        out << (i ? ",\n" : "") << R"({"name": "prop)" << i << R"(", "transform": {"position": [)" << (i % 100) * 2
            << ", " << (i / 100) * 2 << R"(]}, "components": [{"type": "BoxCollider2D", "size": [1.5, 1.5]}]})";
    out << "\n]}\n";
    return name;
}

double sceneLoad(Level& l, int n, bool& ok) {
    const std::string name = propScene(l, n);
    const double t = threadCpuSeconds();
    ok = l.eng->scenes().loadNow(name) && ok;
    const double s = since(t);
    ok = ok && l.eng->world().objectCount() == size_t(n) && l.eng->world().find("prop" + std::to_string(n - 1));
    l.eng->world().unloadScene();
    return s;
}

void BM_Scaling(benchmark::State& state) {
    Level level;
    const std::vector<bench::ScalingCase> cases = {
        {"scaling_unload", [&](int n, bool& ok) { return unload(level, n, true, ok); }},
        {"scaling_destroy_many", [&](int n, bool& ok) { return destroyMany(level, n, true, ok); }},
        {"scaling_unload_unstepped", [&](int n, bool& ok) { return unload(level, n, false, ok); }},
        {"scaling_destroy_unstepped", [&](int n, bool& ok) { return destroyMany(level, n, false, ok); }},
        {"scaling_toggle_frame", [&](int n, bool& ok) { return toggleFrame(level, n, ok); }},
        {"scaling_resting", [&](int n, bool& ok) { return resting(level, n, ok); }},
        {"scaling_unload_resting", [&](int n, bool& ok) { return unloadResting(level, n, ok); }},
        {"scaling_scene_load", [&](int n, bool& ok) { return sceneLoad(level, n, ok); }}};
    bench::runScaling(state, cases, kRounds);
}
BENCHMARK(BM_Scaling)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

FIGURES_MAIN({})
