#include "game/props/PropsTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/props/Fire.h"
#include "game/props/LogCuttingCollision2D.h"
#include "game/props/Stonecrack.h"
#include "game/props/TreeCutter.h"
#include "game/props/Volcanorock.h"
#include "game/props/burning_Tree.h"
#include "game/props/fireCollider.h"
#include "game/props/fireEmisssionRate.h"

namespace game {

void registerPropsTypes() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<Fire>();
    r.add<fireEmisssionRate>();
    r.add<fireCollider>();
    r.add<burning_Tree>();
    r.add<Volcanorock>();
    r.add<Stonecrack>();
    r.add<TreeCutter>();
    r.add<LogCuttingCollision2D>();
}

} // namespace game
