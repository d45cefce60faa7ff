/*
 * Sends calls to the client given to setGamesService, which the caller must keep alive, or else to
 * a desktop client built on first use.
 */
#include "platform/GamesService.h"

#include "platform/DesktopGamesService.h"

namespace platform {

namespace {
GamesService* g_service = nullptr;

DesktopGamesService& desktopService() {
    static DesktopGamesService service;
    return service;
}
} // namespace

GamesService& gamesService() { return g_service ? *g_service : desktopService(); }
void setGamesService(GamesService* service) { g_service = service; }

} // namespace platform
