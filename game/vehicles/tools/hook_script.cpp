#include "game/vehicles/tools/hook_script.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/level/Haptic.h"
#include "game/missions/LevelObjects.h"

namespace game {

namespace {

bool isLiftObject(const engine::Collider2D* c) { return c && c->gameObject().tag() == hook_script::kLiftTag; }

void markHeld(const engine::Ref<engine::GameObject>& object, bool held) {
    if (auto* mark = object ? object->getComponent<LevelObjects>() : nullptr) mark->jointConnected = held;
}

} // namespace

void hook_script::onCollisionEnter(const engine::Collision2D& c) { onCollisionStay(c); }

void hook_script::onCollisionStay(const engine::Collision2D& c) {
    if (!isLiftObject(c.otherCollider) || connection) return;
    colliding = true;
    if (c.pointCount > 0) contactPoint = {c.point(0).x, c.point(0).y, 0};
    targetobject = c.otherObject;
    collider = c.otherCollider;
}

void hook_script::onCollisionExit(const engine::Collision2D& c) {
    if (isLiftObject(c.otherCollider) && !connection) colliding = false;
}

void hook_script::HookAction() {
    if (connection) {
        colliding = false;
        Destroyhingejoint();
    } else if (colliding) {
        Createhingejoint();
    }
}

void hook_script::Createhingejoint() {
    if (!targetobject) return;
    // The body that carries the touching collider is the one to hold (the collider may sit on a
    // child of it); without a body there is nothing that can hang.
    engine::RigidBody2D* body = collider ? collider->attachedRigidbody() : targetobject->getComponent<engine::RigidBody2D>();
    if (!body) return;
    if (engine::prefs().getInt("soundStatus") == 0)
        if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
    hapticPulse(platform::HapticKind::LightImpact);
    connection = true;
    const engine::Vec2 at{contactPoint.x, contactPoint.y};
    auto& hinge = gameObject().addComponent<engine::HingeJoint2D>();
    hinge.setAutoConfigureConnectedAnchor(false);
    hinge.setEnableCollision(true);
    hinge.setAnchor(transform().inverseTransformPoint(at));
    hinge.setConnectedAnchor(body->gameObject().transform().inverseTransformPoint(at));
    hinge.setConnectedBody(body);
    heldJoint = &hinge;
    markHeld(targetobject, true);
}

void hook_script::Destroyhingejoint() {
    hapticPulse(platform::HapticKind::MediumImpact);
    markHeld(targetobject, false);
    // Only the hinge this hook made goes; one the vehicle's destruction already removed is skipped.
    if (engine::HingeJoint2D* hinge = heldJoint.get()) {
        hinge->setEnabled(false); // lets go in this step, not when the frame ends
        engine::world().destroy(hinge);
    }
    heldJoint.reset();
    connection = false;
}

void hook_script::describe(engine::TypeBuilder<hook_script>& t) {
    t.field("connection", &hook_script::connection)
        .field("colliding", &hook_script::colliding)
        .op("HookAction", &hook_script::HookAction)
        .op("Createhingejoint", &hook_script::Createhingejoint)
        .op("Destroyhingejoint", &hook_script::Destroyhingejoint);
}

} // namespace game
