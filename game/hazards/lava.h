#pragma once
// lava: a pool of lava, an area, that destroys what sinks into it.

#include "game/hazards/ContactHazard.h"

namespace game {

class lava final : public KillingHazard {
public:
    lava() : KillingHazard(Touch::trigger) {}

    static void describe(engine::TypeBuilder<lava>& t);
};

} // namespace game
