/*
 * Checks a puff template against the world and makes timed copies of it at contacts. The check
 * belongs before the first spawn, since it may change the reference that spawning uses.
 */
#include "game/props/DustPuff.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace game {

void checkPuffTemplate(engine::TemplateRef& puff, const char* component, const engine::GameObject& owner) {
    // An unset reference passes without a report; only a name with no template behind it is
    // logged.
    if (!puff || puff.exists(engine::world())) return;
    engine::Log::error(std::string(component) + " on '" + owner.path() + "': smallSmoke names the template \"" + puff.name +
                       "\", which does not exist; it makes no dust.");
    // Cleared last, because the message above still needs the name.
    puff.name.clear();
}

void spawnDustPuff(const engine::TemplateRef& puff, const engine::Collision2D& c, const engine::GameObject& owner,
                   engine::GameObject* parent) {
    const engine::Vec2 point = c.pointCount > 0 ? c.point(0) : owner.transform().position().xy();
    engine::GameObject* copy = puff.instantiateAt(engine::world(), {point.x, point.y, 0}, 0, parent);
    if (!copy) return;
    const auto* emitter = copy->getComponentInChildren<engine::ParticleSystem>(true);
    // A copy without an emitter gets a delay of 0, so it does not linger.
    engine::world().destroy(copy, emitter ? emitter->duration : 0.f);
}

} // namespace game
