/*
 * Enters the level components in the engine's shared registry, one call for each class.
 */
#include "game/level/LevelTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/level/CCDChecker.h"
#include "game/level/CameraAction.h"
#include "game/level/DistanceVolumeControl2D.h"
#include "game/level/FixedAspectWithBars.h"
#include "game/level/GameScript.h"
#include "game/level/ParallaxHelper.h"
#include "game/level/VolumeScaler.h"
#include "game/level/cameradrag.h"
#include "game/level/cinema_UI_Anim_Controllable.h"
#include "game/level/cinema_effect.h"
#include "game/level/game_Ambience.h"
#include "game/level/levelNumber.h"
#include "game/level/screenAction.h"
#include "game/level/weather_Sound.h"

namespace game {

void registerLevelTypes() {
    // Adding a class needs its complete definition, hence the component headers included above; a
    // new component needs both its include and its add call here before a scene file can name it.
    auto& r = engine::ComponentRegistry::instance();
    r.add<GameScript>();
    r.add<cinema_effect>();
    r.add<cinema_UI_Anim_Controllable>();
    r.add<CameraAction>();
    r.add<screenAction>();
    r.add<ParallaxHelper>();
    r.add<cameradrag>();
    r.add<FixedAspectWithBars>();
    r.add<game_Ambience>();
    r.add<weather_Sound>();
    r.add<VolumeScaler>();
    r.add<DistanceVolumeControl2D>();
    r.add<levelNumber>();
    r.add<CCDChecker>();
}

} // namespace game
