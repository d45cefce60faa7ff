/*
 * Moves one stripe along local y and derives its size and opacity from where it is. Each pouring
 * frame advances the phase MWSlerp, turns it into yPos, then turns the distance from y 0 into
 * localRatio, which drives both scale and alpha.
 */
#include "game/vehicles/tools/RotatingDrum.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vehicles/tools/cement_mixer_script.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// |y / end|, with an end at 0 counting as the middle of the drum (a zero-length half sweep).
float ratioTo(float y, float end) { return end == 0 ? 0.f : std::fabs(y / end); }

} // namespace

void RotatingDrum::onSecondPass() {
    if (!cementScript)
        engine::Log::error("RotatingDrum on '" + gameObject().path() + "': cementScript is not set; the drum never turns.");
}

void RotatingDrum::onFrame() {
    if (!cementScript || !cementScript->pour) return;
    // A sweep of no length jumps straight to its end.
    MWSlerp = timeDuration > 0 ? MWSlerp + engine::clock().deltaTime() / timeDuration : 1.f;
    // With the default fields, phase 0.25 gives y 0.25, ratio 0.5, scale 0.75 and alpha 0.6. The
    // clamp keeps a long frame from carrying the stripe past verMin.
    yPos = verMax + (verMin - verMax) * std::clamp(MWSlerp, 0.f, 1.f);
    // Reset only after yPos is taken, so the end of the sweep is shown for one frame.
    if (MWSlerp >= 1) MWSlerp = 0;
    engine::Vec3 p = transform().localPosition();
    p.y = yPos;
    transform().setLocalPosition(p);
    // Each half is measured against its own end, so ends at unequal distances from 0 both reach
    // ratio 1.
    localRatio = yPos >= 0 ? ratioTo(yPos, verMax) : ratioTo(yPos, verMin);
    tempScale = scaleMin + (1 - localRatio) * (scaleMax - scaleMin);
    transform().setLocalScale({tempScale, tempScale, tempScale});
    tempAlpha = minAlpha + (1 - minAlpha) * (1 - localRatio);
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) sprite->color.a = tempAlpha;
}

void RotatingDrum::describe(engine::TypeBuilder<RotatingDrum>& t) {
    t.field("verMax", &RotatingDrum::verMax)
        .field("verMin", &RotatingDrum::verMin)
        .field("scaleMax", &RotatingDrum::scaleMax)
        .field("scaleMin", &RotatingDrum::scaleMin)
        .field("timeDuration", &RotatingDrum::timeDuration)
        .field("minAlpha", &RotatingDrum::minAlpha)
        .field("cementScript", &RotatingDrum::cementScript)
        .field("MWSlerp", &RotatingDrum::MWSlerp);
}

} // namespace game
