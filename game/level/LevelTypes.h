#pragma once
// The level-play components a scene file may name.

namespace game {

void registerLevelTypes();

} // namespace game
