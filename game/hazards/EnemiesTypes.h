#pragma once
// The enemies a scene file may name.

namespace game {

void registerEnemiesTypes();

} // namespace game
