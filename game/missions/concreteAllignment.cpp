/*
 * Every frame looks the mark up by name again and copies its flag into concreteRisen. A missing
 * child or component reads as not risen, so the goal stays open.
 */
#include "game/missions/concreteAllignment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/missions/concreteMaxLimit.h"

namespace game {

void concreteAllignment::describe(engine::TypeBuilder<concreteAllignment>& t) {
    t.field("concreteRisen", &concreteAllignment::concreteRisen);
}

bool concreteAllignment::CheckconcreteRisen() const {
    engine::GameObject* mark = gameObject().find("Concrete_MaxLimit");
    auto* limit = mark ? mark->getComponent<concreteMaxLimit>() : nullptr;
    return limit && limit->concreteRisen;
}

void concreteAllignment::onFrame() { concreteRisen = CheckconcreteRisen(); }

} // namespace game
