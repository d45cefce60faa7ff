#pragma once
// Thorn: a bed of thorns, solid, that destroys what it bumps into.

#include "game/hazards/ContactHazard.h"

namespace game {

class Thorn final : public KillingHazard {
public:
    Thorn() : KillingHazard(Touch::contact) {}

    static void describe(engine::TypeBuilder<Thorn>& t);
};

} // namespace game
