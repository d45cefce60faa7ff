#pragma once
// waterRise: rising water, with its gauge "WaterCountdownHolder".

#include "game/hazards/RisingLiquid.h"

namespace game {

class waterRise final : public RisingLiquid {
public:
    waterRise() : RisingLiquid("WaterCountdownHolder") {}

    static void describe(engine::TypeBuilder<waterRise>& t);
};

} // namespace game
