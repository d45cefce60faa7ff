#include "game/vehicles/tools/sawBladespark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "game/props/DustPuff.h"

namespace game {

namespace {

// The marks are looked up by their registered names: the vehicle's damage record and the fragile
// mark belong to other parts of the game.
bool has(const engine::GameObject& o, std::string_view type) { return o.getComponent(type) != nullptr; }

} // namespace

void sawBladespark::onSecondPass() { checkPuffTemplate(smallSmoke, "sawBladespark", gameObject()); }

void sawBladespark::onCollisionEnter(const engine::Collision2D& c) {
    if (!c.otherObject) return;
    const engine::GameObject& root = c.otherObject->root();
    const bool mission = has(root, "LevelObjects");
    int puffs = has(root, "VehicleHealth") ? 1 : 0;
    if (mission && has(root, "impact")) ++puffs;
    if (mission && root.name() == "Wooden_Log") ++puffs;
    for (int i = 0; i < puffs; ++i) spawnDustPuff(smallSmoke, c, gameObject());
}

void sawBladespark::describe(engine::TypeBuilder<sawBladespark>& t) { t.field("smallSmoke", &sawBladespark::smallSmoke); }

} // namespace game
