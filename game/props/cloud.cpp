/*
 * Moves its object by a fixed amount on each physics step. Touching a detector puts it back at a
 * remembered position. onSecondPass fixes both the amount and that position, so changing speed or
 * SpawnPoint later has no effect.
 */
#include "game/props/cloud.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace game {

void cloud::describe(engine::TypeBuilder<cloud>& t) {
    t.field("platform_type", &cloud::platform_type).field("SpawnPoint", &cloud::SpawnPoint).field("speed", &cloud::speed);
}

void cloud::onSecondPass() {
    if (SpawnPoint) initPos = SpawnPoint->transform().position();
    else {
        engine::Log::warning("cloud on '" + gameObject().path() + "': SpawnPoint is not set; the cloud returns to where it started.");
        initPos = transform().position();
    }
    changestep = cloudStep(speed);
}

void cloud::onPhysicsStep() {
    if (platform_type == platformTypes::horizontal) transform().translate({changestep, 0, 0});
    else if (platform_type == platformTypes::vertical) transform().translate({0, changestep, 0});
}

void cloud::onTriggerEnter(engine::Collider2D& other) {
    // The shared parent keeps detectors set up for other props from sending this cloud home.
    if (isTravelDetector(other.gameObject().name()) && other.gameObject().parent() == gameObject().parent())
        transform().setPosition(initPos);
}

} // namespace game
