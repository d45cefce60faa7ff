#include "game/GameTypes.h"

namespace game {

void registerGameTypes() {}

} // namespace game
