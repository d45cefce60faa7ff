/*
 * Turns a clock hand by a running angle, zeroed in onSecondPass, which also starts the repeating
 * RotateStep by name.
 */
#include "game/missions/SecondHand.h"

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/timer.h"

namespace game {

void SecondHand::describe(engine::TypeBuilder<SecondHand>& t) {
    t.field("hand", &SecondHand::hand).field("timerScript", &SecondHand::timerScript);
    t.op("RotateStep", &SecondHand::RotateStep);
}

void SecondHand::onSecondPass() {
    currentAngle = 0;
    if (hand) hand->setLocalRotation(0);
    startTimer("RotateStep", 1, 1);
}

void SecondHand::RotateStep() {
    if (!timerScript || timerScript->missiontime <= 0) return;
    // Never wrapped: 15 steps of 6 give -90, 60 give -360.
    currentAngle -= stepAngle;
    if (hand) hand->setLocalRotation(currentAngle);
}

} // namespace game
