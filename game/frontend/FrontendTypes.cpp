#include "game/frontend/FrontendTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/frontend/ClickMapLabel.h"
#include "game/frontend/FixArabic3DText.h"
#include "game/frontend/FixArabic3DTextStandalone.h"
#include "game/frontend/LanguageChild.h"
#include "game/frontend/LanguageFontSize.h"
#include "game/frontend/LanguageMain.h"
#include "game/frontend/LanguageTransformer.h"
#include "game/frontend/LanguageTransformerStandalone.h"
#include "game/frontend/Load_Level_Maps.h"
#include "game/frontend/LockSymbolPositioner.h"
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
    r.add<LanguageTransformer>();
    r.add<LanguageTransformerStandalone>();
    r.add<LanguageFontSize>();
    r.add<LockSymbolPositioner>();
    r.add<LanguageMain>();
    r.add<LanguageChild>();
    r.add<FixArabic3DText>();
    r.add<FixArabic3DTextStandalone>();
}

} // namespace game
