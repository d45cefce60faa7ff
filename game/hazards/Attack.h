#pragma once
// Attack: a solid hazard (a fireball, an enemy's attack part) that destroys what it bumps into.

#include "game/hazards/ContactHazard.h"

namespace game {

class Attack final : public KillingHazard {
public:
    Attack() : KillingHazard(Touch::contact) {}

    static void describe(engine::TypeBuilder<Attack>& t);
};

} // namespace game
