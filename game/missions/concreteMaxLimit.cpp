/*
 * Contact with the concrete floor ends the pour: the sibling's concreteRiseAction is cleared and
 * concreteRisen is set. Later contacts repeat the same two writes without further effect, so enter
 * and stay can share one handler.
 */
#include "game/missions/concreteMaxLimit.h"

#include "engine/core/Reflect.h"
#include "game/missions/FillFloor.h"
#include "game/missions/concreteRise.h"

namespace game {

void concreteMaxLimit::describe(engine::TypeBuilder<concreteMaxLimit>& t) {
    t.field("concreteRisen", &concreteMaxLimit::concreteRisen);
}

void concreteMaxLimit::onTriggerEnter(engine::Collider2D& other) { onTriggerStay(other); }

void concreteMaxLimit::onTriggerStay(engine::Collider2D& other) {
    if (!isFloor(other, "Concrete_Floor")) return;
    if (auto* rise = siblingComponent<concreteRise>(gameObject(), "Concrete_Collider")) rise->concreteRiseAction = false;
    concreteRisen = true;
}

} // namespace game
