/*
 * Shifts its object sideways each frame by a share of the screen width until it reaches a limit.
 * The shift scales with deltaTime, so the drift does not depend on the frame rate. speed is a
 * duration: a larger value means slower mist.
 */
#include "game/props/move_mist.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr float kReachInScreens = 10;
} // namespace

void move_mist::describe(engine::TypeBuilder<move_mist>& t) {
    t.field("direction", &move_mist::direction).field("speed", &move_mist::speed);
}

void move_mist::onSecondPass() {
    if (speed <= 0) engine::Log::error("move_mist on '" + gameObject().path() + "': speed must be above 0 seconds; the mist stands still.");
}

void move_mist::onFrame() {
    // Also keeps a zero divisor out of the step below.
    if (speed <= 0) return;
    const float w = engine::input().screenSize().x;
    // At width 1000, speed 50 and a 0.02 s frame, the step is 0.4.
    const float dx = engine::clock().deltaTime() * w / speed;
    engine::Vec3 p = transform().position();
    if (direction && p.x < kReachInScreens * w) p.x += dx;
    else if (!direction && p.x > -kReachInScreens * w) p.x -= dx;
    else return;
    transform().setPosition(p);
}

} // namespace game
