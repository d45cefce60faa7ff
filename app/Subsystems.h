#pragma once
// The one place where a run's engine gets its modules: every component type a scene file may
// name is registered, and the subsystems (physics, rendering, UI, audio) are added in frame order.

#include "app/RunOptions.h"

#include <memory>

namespace engine {
class Engine;
}

namespace app {

/// Registers the engine's and the game's component types (once per process).
void registerAllTypes();
/// Adds the subsystems to a new engine; `windowed` picks the real window and audio device
/// instead of the headless back ends.
void addEngineSubsystems(engine::Engine& engine, bool windowed);
/// A new engine for a run: types registered, configured from the options, subsystems added.
std::unique_ptr<engine::Engine> startEngine(const RunOptions& options, bool windowed);

} // namespace app
