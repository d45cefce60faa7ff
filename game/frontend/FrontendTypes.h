#pragma once
// The front end's components a scene file may name: the title screen, the world map, the
// loading screen and the language layer.

namespace game {

void registerFrontendTypes();

} // namespace game
