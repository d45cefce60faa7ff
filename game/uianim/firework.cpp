/*
 * The preference is read once, in the second start pass, so switching sound on later does not
 * start the source; an object without a source is passed over.
 */
#include "game/uianim/firework.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/prefs/PrefStore.h"

namespace game {

void firework::describe(engine::TypeBuilder<firework>&) {}

void firework::onSecondPass() {
    if (engine::prefs().getInt("soundStatus") != 0) return;
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->play();
}

} // namespace game
