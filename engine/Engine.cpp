/*
 * Builds the parts of a running game and drives them one frame at a time. A new engine takes the
 * current one's place and its destructor puts the earlier one back, so nested engines must end in
 * the reverse order of their making. In a frame, the world's callbacks run before the subsystem
 * hook of the same stage.
 */
#include "engine/Engine.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

std::filesystem::path prefsFileFor(const EngineConfig& c) {
    return c.prefsFile.empty() ? PrefStore::defaultPath("diggerworks") : c.prefsFile;
}
} // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      settings_(ProjectSettings::load(config_.assetsDir / "settings" / "project.json")),
      world_(clock_),
      templates_(config_.assetsDir / "templates"),
      scenes_(world_, templates_, config_.assetsDir / "scenes"),
      prefs_(prefsFileFor(config_)),
      random_(config_.seed),
      previous_(g_current) {
    world_.setTemplates(&templates_);
    templates_.setSettings(&settings_);
    g_current = this;
}

Engine::~Engine() {
    // Runs before the save, so a preference changed while quitting still reaches the file.
    world_.applicationQuit();
    if (prefs_.dirty()) prefs_.save();
    g_current = previous_;
}

Engine& Engine::current() { return *g_current; }
bool Engine::exists() { return g_current != nullptr; }

Subsystem& Engine::addSubsystem(std::unique_ptr<Subsystem> s) {
    subsystems_.push_back(std::move(s));
    return *subsystems_.back();
}

void Engine::frame(float realSeconds) {
    clock_.beginFrame(realSeconds);
    world_.runSecondPasses();
    for (auto& s : subsystems_) s->frameStart();
    // May run several times in a frame or not at all, as the clock decides.
    while (clock_.takePhysicsStep()) {
        world_.runSecondPasses();
        world_.dispatchPhysicsStep();
        for (auto& s : subsystems_) s->physicsStep();
    }
    clock_.endPhysicsSteps();
    world_.runSecondPasses();
    world_.dispatchFrame();
    world_.resumeRoutines();
    world_.dispatchLateFrame();
    for (auto& s : subsystems_) s->frameEnd();
    world_.flushDestroyed();
    if (scenes_.switchDue()) {
        // Subsystems hear of the switch before endOfFrame(), while the old scene still stands.
        for (auto& s : subsystems_) s->sceneUnloading();
    }
    scenes_.endOfFrame();
    for (auto& s : subsystems_) s->render();
    input_.beginFrame();
}

void Engine::applicationPause(bool paused) { world_.applicationPause(paused); }
void Engine::applicationFocus(bool focused) { world_.applicationFocus(focused); }

} // namespace engine
