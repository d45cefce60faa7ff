/*
 * Starts a repeating timer that sets the animator's "flamestart" trigger; the animation's events
 * then call back to switch the box collider and play the sound. The hit area and the sound
 * therefore follow the animation, not the timer.
 */
#include "game/hazards/flamethrower.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"

namespace game {

void flamethrower::describe(engine::TypeBuilder<flamethrower>& t) {
    t.field("flameInterval", &flamethrower::flameInterval)
        .op("PlayFlame", &flamethrower::PlayFlame)
        .op("ActivateCollider", &flamethrower::ActivateCollider)
        .op("DeactivateCollider", &flamethrower::DeactivateCollider)
        .op("PlayFlameSound", &flamethrower::PlayFlameSound);
}

void flamethrower::onSecondPass() {
    anim = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
    if (flameInterval <= 0) {
        // A period of nothing would fire every frame: the jet stays cold instead.
        engine::Log::error("flamethrower on '" + gameObject().path() + "': flameInterval must be at least 1; the jet never fires.");
        return;
    }
    // With flameInterval 3 the calls come at about 0, 3 and 6 game seconds.
    startTimer([this] { PlayFlame(); }, 0, static_cast<float>(flameInterval));
}

void flamethrower::PlayFlame() {
    // A call that falls while the time scale is 0 is dropped, not made up later.
    if (anim && engine::clock().timeScale() != 0) anim->setTrigger("flamestart");
}

void flamethrower::ActivateCollider() { enableCollider(true); }
void flamethrower::DeactivateCollider() { enableCollider(false); }

void flamethrower::PlayFlameSound() {
    // A stored soundStatus of 0 means sound is on; another value mutes the jet.
    if (engine::prefs().getInt("soundStatus") != 0) return;
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
}

void flamethrower::enableCollider(bool on) {
    // Looked up at each call; without a box collider both events do nothing.
    if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
}

} // namespace game
