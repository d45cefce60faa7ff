#pragma once
// Engine: one running game — its clock, world, scenes, templates, preferences, input, random
// source and subsystems — and the frame that drives them.
//
//   Engine(EngineConfig)          one per run (tests make their own); the newest is current()
//   frame(realSeconds)            one frame in the order: input -> physics steps -> frame ->
//                                 routines -> late frame -> destroys -> scene switch -> render
//   addSubsystem / subsystem<T>() physics, rendering, UI, audio plug in here
//   world(), clock(), scenes(), prefs(), input(), random(), templates(), settings()
//                                 shortcuts to the current engine's parts
//
// Prefs are saved when the engine ends.

#include "engine/assets/ProjectSettings.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/TemplateStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Subsystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

struct EngineConfig {
    std::filesystem::path assetsDir = GAME_ASSETS_DIR; ///< holds scenes/, templates/, settings/
    std::filesystem::path prefsFile;                  ///< empty: the user's data directory
    uint32_t seed = 1;                                ///< random seed of the run
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this run; the most recently constructed one that still exists.
    static Engine& current();
    static bool exists();

    void frame(float realSeconds);
    void applicationPause(bool paused);
    void applicationFocus(bool focused);

    Subsystem& addSubsystem(std::unique_ptr<Subsystem> s);
    template <class T> T* subsystem() const {
        for (const auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    Clock& clock() { return clock_; }
    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }
    TemplateStore& templates() { return templates_; }
    PrefStore& prefs() { return prefs_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    const ProjectSettings& settings() const { return settings_; }
    const EngineConfig& config() const { return config_; }

private:
    EngineConfig config_;
    ProjectSettings settings_;
    Clock clock_;
    World world_;
    TemplateStore templates_;
    SceneManager scenes_;
    PrefStore prefs_;
    Input input_;
    Random random_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    Engine* previous_ = nullptr;
};

inline World& world() { return Engine::current().world(); }
inline Clock& clock() { return Engine::current().clock(); }
inline SceneManager& scenes() { return Engine::current().scenes(); }
inline PrefStore& prefs() { return Engine::current().prefs(); }
inline Input& input() { return Engine::current().input(); }
inline Random& random() { return Engine::current().random(); }

} // namespace engine
