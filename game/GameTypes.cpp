#include "game/GameTypes.h"

#include "game/services/ServicesTypes.h"

namespace game {

void registerGameTypes() {
    registerServicesTypes();
}

} // namespace game
