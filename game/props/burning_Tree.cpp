/*
 * Fades a tree's sprite while at least one of its fires burns. A timer started in the second pass
 * adds the elapsed game time to actualBurnTime. updateTreeBurn, offered as an op, is a separate
 * step that turns this time into alpha, so the fade shows only when it is called.
 */
#include "game/props/burning_Tree.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/Fire.h"

#include <algorithm>

namespace game {

namespace {
// The timer asks for a tick every 0.01 s but fires at most once a frame; each tick therefore adds
// the game time since the last one, so the fade ends at `burnTime` at any frame rate.
constexpr float kTick = 0.01f;
} // namespace

void burning_Tree::describe(engine::TypeBuilder<burning_Tree>& t) {
    t.field("fireObj", &burning_Tree::fireObj)
        .field("burnTime", &burning_Tree::burnTime)
        .field("actualBurnTime", &burning_Tree::actualBurnTime)
        .field("burnTimePercentage", &burning_Tree::burnTimePercentage)
        .op("updateTreeBurn", &burning_Tree::updateTreeBurn)
        .op("IncrementBurnTime", &burning_Tree::IncrementBurnTime);
}

void burning_Tree::onSecondPass() {
    const std::string where = "burning_Tree on '" + gameObject().path() + "': ";
    // Negating the comparison also catches a NaN, which burnTime <= 0 would let through.
    if (!(burnTime > 0)) engine::Log::error(where + "burnTime must be above 0; the tree does not fade.");
    for (const auto& fire : fireObj)
        if (fire && !fire->getComponent<Fire>())
            engine::Log::error(where + "'" + fire->path() + "' in fireObj has no Fire; it counts as out.");
    // Set before the timer starts, so the first tick measures from here and not from the field's
    // initial value.
    lastTick_ = engine::clock().time();
    startTimer([this] { IncrementBurnTime(); }, 0, kTick);
}

// Empty slots and objects without a Fire count as out, and so does an empty list; a tree without
// fires therefore does not fade.
bool burning_Tree::checkFireStatus() const {
    for (const auto& object : fireObj) {
        const Fire* fire = object ? object->getComponent<Fire>() : nullptr;
        if (fire && !fire->fireExtinguished) return false;
    }
    return true;
}

void burning_Tree::IncrementBurnTime() {
    const double now = engine::clock().time();
    const auto elapsed = static_cast<float>(now - lastTick_);
    // Moved on even while nothing burns; otherwise the pause would be added in one go when a fire
    // burns again.
    lastTick_ = now;
    // The cap keeps the alpha from going below 0: with a burnTime of 10, 9.99 plus 0.02 gives 10.
    if (burnTime > actualBurnTime && !checkFireStatus()) actualBurnTime = std::min(actualBurnTime + elapsed, burnTime);
}

void burning_Tree::updateTreeBurn() {
    // With the fires out the sprite is not touched, so the tree keeps the alpha it had: 0.7 if
    // last updated at 3 of 10 seconds.
    if (checkFireStatus() || !(burnTime > 0)) return;
    burnTimePercentage = 1 - actualBurnTime / burnTime;
    if (auto* sprite = gameObject().getComponent<engine::SpriteRenderer>()) sprite->color.a = burnTimePercentage;
}

} // namespace game
