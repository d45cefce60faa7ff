/*
 * Stores a particle system's full rate and particle limit, then sets both to a multiple of those
 * on request. onSecondPass has to run before scaleTo, which multiplies the stored values and so
 * can be called repeatedly without the scaling adding up.
 */
#include "game/props/fireEmisssionRate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace game {

void fireEmisssionRate::describe(engine::TypeBuilder<fireEmisssionRate>& t) {
    t.field("initEmissionRate", &fireEmisssionRate::initEmissionRate).field("maxParticles", &fireEmisssionRate::maxParticles);
}

void fireEmisssionRate::onSecondPass() {
    auto* flame = gameObject().getComponent<engine::ParticleSystem>();
    if (!flame) {
        engine::Log::error("fireEmisssionRate on '" + gameObject().path() + "': the object has no ParticleSystem.");
        return;
    }
    initEmissionRate = flame->rateOverTime;
    maxParticles = static_cast<float>(flame->maxParticles);
}

void fireEmisssionRate::scaleTo(float strength) {
    auto* flame = gameObject().getComponent<engine::ParticleSystem>();
    if (!flame) return;
    const float s = std::max(strength, 0.f);
    flame->rateOverTime = initEmissionRate * s;
    // The cast drops the fraction: a limit of 50 at strength 0.25 gives 12, from 12.5.
    flame->maxParticles = static_cast<int>(maxParticles * s);
}

} // namespace game
