#include "game/GameTypes.h"

#include "game/level/LevelTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/uianim/UiAnimTypes.h"

namespace game {

void registerGameTypes() {
    registerLevelTypes();
    registerUiAnimTypes();
    registerServicesTypes();
}

} // namespace game
