/*
 * Weighs water hits against regrowth and turns the balance into a strength. Particle reports and
 * the regrowth timer change only fireCollisionCount and rescale the flames. onFrame alone
 * recomputes percentageExtinguish, latches the end of the fire and drives the steam, so the flames
 * are scaled by the strength of the latest frame, not by the hit just counted.
 */
#include "game/props/Fire.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/props/fireEmisssionRate.h"

#include <algorithm>

namespace game {

namespace {

// Null covers both an unset object and one without an emitter, so callers need a single test.
engine::ParticleSystem* steamOf(const engine::Ref<engine::GameObject>& smoke) {
    return smoke ? smoke->getComponent<engine::ParticleSystem>() : nullptr;
}

} // namespace

void Fire::describe(engine::TypeBuilder<Fire>& t) {
    t.field("waterSmoke", &Fire::waterSmoke)
        .field("fireObj", &Fire::fireObj)
        .field("maxParticleColliions", &Fire::maxParticleColliions)
        .field("fireExtinguished", &Fire::fireExtinguished)
        .field("fireCollisionCount", &Fire::fireCollisionCount)
        .field("percentageExtinguish", &Fire::percentageExtinguish)
        .field("increaseFire", &Fire::increaseFire)
        .field("collisionTimer", &Fire::collisionTimer)
        .field("isColliding", &Fire::isColliding)
        .op("Increasefire", &Fire::Increasefire)
        .op("StartWaterSmoke", &Fire::StartWaterSmoke)
        .op("StopWaterSmoke", &Fire::StopWaterSmoke);
}

void Fire::onSecondPass() {
    const std::string where = "Fire on '" + gameObject().path() + "': ";
    // The negated comparison also catches NaN, which a plain <= 0 would let through.
    if (!(maxParticleColliions > 0))
        engine::Log::error(where + "maxParticleColliions must be above 0; the first water hit puts the fire out.");
    if (waterSmoke && !steamOf(waterSmoke))
        engine::Log::error(where + "waterSmoke '" + waterSmoke->path() + "' has no ParticleSystem; the fire makes no steam.");
    for (const auto& flame : fireObj)
        if (flame && !flame->getComponent<fireEmisssionRate>())
            engine::Log::error(where + "the flame '" + flame->path() + "' in fireObj has no fireEmisssionRate; it keeps its size.");
    startTimer([this] { Increasefire(); }, 1, 1);
    increaseFire = true;
}

void Fire::onParticleCollision(engine::GameObject& emitter) {
    if (emitter.tag() != "waterSpray") return;
    fireCollisionCount += 1;
    scaleFlames();
    isColliding = true;
}

void Fire::Increasefire() {
    // At full strength the tick does nothing, so an untouched fire does not drive the count ever
    // further below zero.
    if (!increaseFire || !(percentageExtinguish < 1)) return;
    fireCollisionCount -= regrowthPerSecond;
    scaleFlames();
}

void Fire::scaleFlames() {
    for (const auto& flame : fireObj)
        if (auto* rate = flame ? flame->getComponent<fireEmisssionRate>() : nullptr) rate->scaleTo(percentageExtinguish);
}

void Fire::onFrame() {
    // A fire that takes no hits goes out at its first net hit rather than dividing by zero.
    const float strength = maxParticleColliions > 0 ? 1 - fireCollisionCount / maxParticleColliions
                                                    : (fireCollisionCount > 0 ? -1.f : 1.f);
    // With a maximum of 10, 4 hits give 0.6. A regrowth tick then makes the count -16 and the raw
    // strength 2.6, which is held at 1.
    percentageExtinguish = std::clamp(strength, -1.f, 1.f);
    const bool out = percentageExtinguish <= 0;
    if (out && !fireExtinguished) {
        fireExtinguished = true;
        // With regrowth stopped the count can only rise, so the strength does not climb back above
        // 0.
        increaseFire = false;
        // Removed once, as it goes out: the object keeps no box to remove in later frames.
        if (auto* box = gameObject().getComponent<engine::BoxCollider2D>()) engine::world().destroy(box);
    }
    if (isColliding) {
        StartWaterSmoke();
        // Consumed once a frame: however many hits arrived since the last one, they restart the
        // steam time once.
        isColliding = false;
        collisionTimer = collisionTimeout;
    } else if (collisionTimer > 0) {
        collisionTimer -= engine::clock().deltaTime();
        StartWaterSmoke();
    } else {
        StopWaterSmoke();
    }
    // Comes after the steam branches, so switching the object off wins over a StartWaterSmoke call
    // in the same frame.
    if (out && waterSmoke) waterSmoke->setActive(false);
}

void Fire::StartWaterSmoke() {
    engine::ParticleSystem* steam = steamOf(waterSmoke);
    if (!steam) return;
    steam->emissionEnabled = true;
    // Started only when not playing, since this runs every frame while steam is due.
    if (!steam->isPlaying()) steam->play();
}

void Fire::StopWaterSmoke() {
    // Only emission is switched off here, so StartWaterSmoke has to set the flag again even if the
    // system is still playing.
    if (engine::ParticleSystem* steam = steamOf(waterSmoke)) steam->emissionEnabled = false;
}

} // namespace game
