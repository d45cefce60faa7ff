#include "app/Subsystems.h"

#include "engine/core/Engine.h"
#include "game/GameTypes.h"

namespace app {

void registerAllTypes() { game::registerGameTypes(); }

void addEngineSubsystems(engine::Engine&, bool) {}

} // namespace app
