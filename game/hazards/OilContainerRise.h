#pragma once
// OilContainerRise: oil rising in its container, with its gauge "OilCountdownHolder".

#include "game/hazards/RisingLiquid.h"

namespace game {

class OilContainerRise final : public RisingLiquid {
public:
    OilContainerRise() : RisingLiquid("OilCountdownHolder") {}

    static void describe(engine::TypeBuilder<OilContainerRise>& t);
};

} // namespace game
