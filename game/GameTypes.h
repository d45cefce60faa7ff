#pragma once
// The game's one list of component types: every component a scene file may name is added to
// the registry here, subsystem by subsystem.

namespace game {

void registerGameTypes();

} // namespace game
