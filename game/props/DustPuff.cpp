#include "game/props/DustPuff.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void spawnDustPuff(const engine::TemplateRef& puff, engine::Vec2 point) {
    engine::GameObject* copy = puff.instantiateAt(engine::world(), {point.x, point.y, 0}, 0);
    if (!copy) return;
    const auto* emitter = copy->getComponentInChildren<engine::ParticleSystem>(true);
    engine::world().destroy(copy, emitter ? emitter->duration : 0.f);
}

} // namespace game
