#include "game/props/shipSink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

void shipSink::describe(engine::TypeBuilder<shipSink>& t) { t.op("sinkShip", &shipSink::sinkShip); }

void shipSink::onFrame() { sinkShip(); }

void shipSink::sinkShip() {
    if (disableStarted) return;
    // A part destroyed this frame already counts as gone: the ship sinks in the frame it goes.
    for (const auto& part : gameObject().children())
        if (!part->destroyPending()) return;
    disableStarted = true;
    engine::GameObject* ship = gameObject().parent();
    if (!ship) return;
    if (auto* rb = ship->getComponent<engine::RigidBody2D>()) rb->removeConstraints(engine::BodyConstraints2D::FreezePositionY);
    if (auto* c = ship->getComponent<engine::Collider2D>()) c->setEnabled(false);
}

} // namespace game
