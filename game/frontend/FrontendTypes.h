#pragma once
// The front end's components a scene file may name: the title screen, the world map and the
// loading screen.

namespace game {

void registerFrontendTypes();

} // namespace game
