/*
 * Adds the front end's concrete component types to the engine's shared component registry, all
 * from one function.
 */
#include "game/frontend/FrontendTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/frontend/ClickMapLabel.h"
#include "game/frontend/CreditsScroll.h"
#include "game/frontend/FixArabic3DText.h"
#include "game/frontend/FixArabic3DTextStandalone.h"
#include "game/frontend/HintTutorial.h"
#include "game/frontend/HintWindow.h"
#include "game/frontend/LanguageChild.h"
#include "game/frontend/LanguageFontSize.h"
#include "game/frontend/LanguageMain.h"
#include "game/frontend/LanguageTransformer.h"
#include "game/frontend/LanguageTransformerStandalone.h"
#include "game/frontend/Load_Level.h"
#include "game/frontend/Load_Level_Loadingwindow.h"
#include "game/frontend/Load_Level_Maps.h"
#include "game/frontend/LockSymbolPositioner.h"
#include "game/frontend/Map.h"
#include "game/frontend/TextLinkOpener.h"
#include "game/frontend/Title.h"
#include "game/frontend/background_music.h"
#include "game/frontend/black_screen.h"
#include "game/frontend/loadingBarLevel.h"
#include "game/frontend/loadingTextFlash.h"
#include "game/frontend/moveLoadingBunny.h"
#include "game/frontend/useHint.h"

namespace game {

// A new front end component needs both its include above and an add line here, since the template
// call names the type itself. The shared bases stay out: LanguageFontSwitch has a pure virtual
// method and cannot be created, and FixArabicText has no describe of its own, only describeFix for
// the types derived from it.
void registerFrontendTypes() {
    // Bound by reference, so the adds below reach the shared registry and not a local copy.
    auto& r = engine::ComponentRegistry::instance();
    r.add<Title>();
    r.add<background_music>();
    r.add<Map>();
    r.add<ClickMapLabel>();
    r.add<Load_Level_Maps>();
    r.add<moveLoadingBunny>();
    r.add<loadingTextFlash>();
    r.add<HintWindow>();
    r.add<useHint>();
    r.add<HintTutorial>();
    r.add<CreditsScroll>();
    r.add<TextLinkOpener>();
    r.add<black_screen>();
    r.add<loadingBarLevel>();
    r.add<Load_Level>();
    r.add<Load_Level_Loadingwindow>();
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
