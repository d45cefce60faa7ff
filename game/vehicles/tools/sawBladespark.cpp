#include "game/vehicles/tools/sawBladespark.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

// The marks are looked up by their registered names: the vehicle's damage record and the fragile
// mark belong to other parts of the game.
bool has(const engine::GameObject& o, std::string_view type) { return o.getComponent(type) != nullptr; }

} // namespace

void sawBladespark::onSecondPass() {
    if (!smallSmoke || smallSmoke.exists(engine::world())) return;
    engine::Log::error("sawBladespark on '" + gameObject().path() + "': smallSmoke names the template \"" + smallSmoke.name +
                       "\", which does not exist; the blade makes no smoke.");
    smallSmoke.name.clear(); // said once, not at every cut
}

void sawBladespark::onCollisionEnter(const engine::Collision2D& c) {
    if (!c.otherObject) return;
    const engine::GameObject& root = c.otherObject->root();
    const engine::Vec2 at = c.pointCount > 0 ? c.point(0) : transform().position().xy();
    const bool mission = has(root, "LevelObjects");
    if (has(root, "VehicleHealth")) spawnPuff(at);
    if (mission && has(root, "impact")) spawnPuff(at);
    if (mission && root.name() == "Wooden_Log") spawnPuff(at);
}

void sawBladespark::spawnPuff(engine::Vec2 point) {
    engine::GameObject* puff = smallSmoke.instantiateAt(engine::world(), {point.x, point.y, 0}, 0);
    if (!puff) return;
    const auto* emitter = puff->getComponentInChildren<engine::ParticleSystem>(true);
    engine::world().destroy(puff, emitter ? emitter->duration : 0.f);
}

void sawBladespark::describe(engine::TypeBuilder<sawBladespark>& t) { t.field("smallSmoke", &sawBladespark::smallSmoke); }

} // namespace game
