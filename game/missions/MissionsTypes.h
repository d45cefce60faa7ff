#pragma once
// The mission components a scene file may name.

namespace game {

void registerMissionsTypes();

} // namespace game
