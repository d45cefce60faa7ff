/*
 * Drives a liquid's climb, its gauge and the level failure at the mark. Start-up finds the gauge,
 * measures the full distance and starts a repeating timer that moves the liquid, while the frame
 * update separately redraws the gauge and compares heights. Once the mark is reached, a flag
 * shared by both paths stops the climb and keeps the failure from starting twice.
 */
#include "game/hazards/RisingLiquid.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/hazards/HazardContact.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kFirstRise = 1;       // game seconds before the liquid starts to move
constexpr float kRiseInterval = 0.01f; // shorter than a frame: the timer fires once a frame

} // namespace

void RisingLiquid::onSecondPass() {
    const std::string holderPath = "Canvas/ControlsWindow/" + holder_;
    if (engine::GameObject* holder = engine::world().find(holderPath)) holder->setActive(true);
    else engine::Log::warning("⚠️ Could not find '" + holder_ + "' in Canvas hierarchy.");
    const std::string circlePath = holderPath + "/Circle";
    engine::GameObject* circle = engine::world().find(circlePath);
    engine::Image* image = circle ? circle->getComponent<engine::Image>() : nullptr;
    if (image) fillImage = engine::Ref<engine::Image>(image);
    else engine::Log::warning("⚠️ Could not find UI Image at path: " + circlePath);
    if (!marker) engine::Log::error(gameObject().path() + ": the rising liquid has no marker; it never fails the level.");
    // Measured before the timer starts, because UpdateFill divides by this starting height.
    initialDistance = distanceToMark();
    startTimer([this] { riseWater(); }, kFirstRise, kRiseInterval);
}

void RisingLiquid::riseWater() {
    if (gameOverTriggered) return;
    if (const GameScript* level = levelController(); level && (level->MissionSuccessfulDisplayed || level->MissionFailedDisplayed))
        return;
    engine::Vec3 p = transform().position();
    // The step uses the frame time, not the timer's interval: at speed 0.5 and a 0.02 second frame
    // the liquid climbs 0.01 units.
    p.y += riseSpeed * engine::clock().deltaTime();
    transform().setPosition(p);
}

// With a starting distance of 4 and 1 left to climb, the gauge shows 0.25.
void RisingLiquid::UpdateFill() {
    if (!fillImage) return;
    // A liquid placed at its mark has nothing left to rise: its gauge is empty, not undefined.
    fillImage->setFillAmount(initialDistance > 0 ? std::clamp(distanceToMark() / initialDistance, 0.f, 1.f) : 0.f);
}

void RisingLiquid::onFrame() {
    UpdateFill();
    if (!marker || gameOverTriggered) return;
    if (transform().position().y >= marker->transform().position().y) {
        // Set before the call so that later frames return early and the failure is requested once.
        gameOverTriggered = true;
        gameOverSequence();
    }
}

void RisingLiquid::gameOverSequence() { startLevelFailure(); }

float RisingLiquid::distanceToMark() const {
    // Without a marker the distance is 0, which makes the gauge empty.
    return marker ? std::fabs(marker->transform().position().y - transform().position().y) : 0.f;
}

} // namespace game
