/*
 * Animates a blade's length with nested coroutines: an endless outer loop plays bursts, and awaits
 * one inner routine per stroke, so strokes never overlap. Progress follows game time, whatever the
 * frame rate.
 */
#include "game/hazards/SaberEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

#include <algorithm>

namespace game {

void SaberEffect::describe(engine::TypeBuilder<SaberEffect>& t) {
    t.field("blade", &SaberEffect::blade)
        .field("bladeMaxLength", &SaberEffect::bladeMaxLength)
        .field("flashCount", &SaberEffect::flashCount)
        .field("flashSpeed", &SaberEffect::flashSpeed)
        .field("waitDuration", &SaberEffect::waitDuration);
}

void SaberEffect::onSecondPass() {
    if (!blade) engine::Log::error("SaberEffect on '" + gameObject().path() + "': no blade to flash.");
    startRoutine(FlashLoop());
}

engine::Routine SaberEffect::FlashLoop() {
    for (;;) {
        for (int i = 0; i < flashCount; ++i) {
            co_await AnimateBlade(0, bladeMaxLength);
            co_await AnimateBlade(bladeMaxLength, 0);
        }
        // With a flashCount of 0 this wait is the only point where the endless loop yields.
        co_await engine::seconds(waitDuration);
    }
}

engine::Routine SaberEffect::AnimateBlade(float from, float to) {
    // A stored value of 0 means sound is on.
    if (engine::prefs().getInt("soundStatus") == 0)
        if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
    float t = 0;
    // The body runs at least once. With flashSpeed 0.05 and 0.02 second frames, t goes 0.4, 0.8,
    // 1.2; the clamp turns the last into the full length, and the loop ends after that frame.
    do {
        // A stroke of no length is over at once rather than dividing by zero.
        t += flashSpeed > 0 ? engine::clock().deltaTime() / flashSpeed : 1.f;
        setLength(from + std::clamp(t, 0.f, 1.f) * (to - from));
        co_await engine::nextFrame();
    } while (t < 1);
    setLength(to);
}

void SaberEffect::setLength(float length) {
    if (blade) blade->transform().setLocalScale({length, 1, 1});
}

} // namespace game
