/*
 * Does all the work of an explosion effect in one pass at its start: depth set to zero, sound,
 * faster animation, camera shake and a timed removal. Nothing runs per frame, so the object's
 * lifetime rests on the delay worked out at the end.
 */
#include "game/vehicles/explosionSpeed.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/level/screenAction.h"
#include "game/vehicles/VehicleSound.h"

namespace game {

void explosionSpeed::onSecondPass() {
    engine::Transform& t = transform();
    const engine::Vec3 at = t.position();
    t.setPosition({at.x, at.y, 0});
    playIfSoundOn(gameObject().getComponent<engine::AudioSource>());
    anim = gameObject().getComponent<engine::Animator>();
    if (anim) anim->speed = kPlaybackSpeed;
    else engine::Log::error("explosionSpeed on '" + gameObject().path() + "' needs an Animator; the explosion goes at once.");
    if (engine::GameObject* controller = engine::world().find("GameController"))
        if (auto* shake = controller->getComponent<screenAction>()) shake->explosionShake();
    // The state's length is at normal speed: the animation is over after a 2.5th of it.
    const float lifetime = anim ? anim->currentStateLength() / kPlaybackSpeed : 0.f;
    // A state of 2 seconds played at 2.5 times speed gives 2 / 2.5 = 0.8 seconds before removal.
    // Without an Animator the delay is 0.
    engine::world().destroy(&gameObject(), lifetime);
}

void explosionSpeed::describe(engine::TypeBuilder<explosionSpeed>& t) { t.field("anim", &explosionSpeed::anim); }

} // namespace game
