/*
 * Finds its Button once in the first pass, then copies the sign-in state onto it.
 */
#include "game/services/LeaderboardButtonGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "platform/GamesService.h"

namespace game {

void LeaderboardButtonGuard::describe(engine::TypeBuilder<LeaderboardButtonGuard>&) {}

void LeaderboardButtonGuard::onFirstPass() {
    leaderboardButton = gameObject().getComponent<engine::Button>();
    if (!leaderboardButton)
        engine::Log::error("LeaderboardButtonGuard: '" + gameObject().path() + "' has no Button to guard");
}

// Polling means a sign-in or sign-out shows on the button by the next frame, with no event to
// subscribe to. Without a Button this does nothing.
void LeaderboardButtonGuard::onFrame() {
    if (leaderboardButton) leaderboardButton->setInteractable(platform::gamesService().isAuthenticated());
}

} // namespace game
