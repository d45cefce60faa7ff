/*
 * Enters the service components in the engine's shared ComponentRegistry, which is one instance
 * for the whole program. A further service component needs its own add line here to be registered
 * with them.
 */
#include "game/services/ServicesTypes.h"

#include "game/services/AdsHandler.h"
#include "game/services/AppRatingPrompt.h"
#include "game/services/GameplayTimeTotalr.h"
#include "game/services/LeaderboardButtonGuard.h"
#include "game/services/PlayGamesManager.h"

#include "engine/core/TypeInfo.h"

namespace game {

void registerServicesTypes() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<GameplayTimeTotalr>();
    registry.add<LeaderboardButtonGuard>();
    registry.add<AppRatingPrompt>();
    registry.add<AdsHandler>();
    registry.add<PlayGamesManager>();
}

} // namespace game
