/*
 * Makes the scene's gameMusic the lasting loadedMusic, or destroys it when one already exists;
 * without gameMusic nothing happens.
 */
#include "game/frontend/MenuMusic.h"

#include "engine/Engine.h"

namespace game {

void keepOneMenuMusic() {
    engine::World& world = engine::world();
    engine::GameObject* music = world.find("gameMusic");
    if (!music) return;
    if (!world.find("loadedMusic")) music->setName("loadedMusic");
    else world.destroy(music);
}

} // namespace game
