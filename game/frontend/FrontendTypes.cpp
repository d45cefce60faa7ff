#include "game/frontend/FrontendTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/frontend/ClickMapLabel.h"
#include "game/frontend/Load_Level_Maps.h"
#include "game/frontend/Map.h"
#include "game/frontend/Title.h"
#include "game/frontend/background_music.h"
#include "game/frontend/loadingTextFlash.h"
#include "game/frontend/moveLoadingBunny.h"

namespace game {

void registerFrontendTypes() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<Title>();
    r.add<background_music>();
    r.add<Map>();
    r.add<ClickMapLabel>();
    r.add<Load_Level_Maps>();
    r.add<moveLoadingBunny>();
    r.add<loadingTextFlash>();
}

} // namespace game
