/*
 * Gives a fill floor a kinematic body where it has none, lifts it frame by frame in world space,
 * and recognises its collider by object name.
 */
#include "game/missions/FillFloor.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

void makeFloorMovable(const engine::Ref<engine::GameObject>& floor) {
    // A body on an ancestor counts too, so the floor gets no second one.
    if (!floor || floor->getComponentInParent<engine::RigidBody2D>()) return;
    floor->addComponent<engine::RigidBody2D>().setBodyType(engine::BodyType2D::Kinematic);
}

void raiseFloor(const engine::Ref<engine::GameObject>& floor, float riseSpeed) {
    if (!floor) return;
    engine::Transform& t = floor->transform();
    const engine::Vec3 p = t.position();
    // At a riseSpeed of 0.5 and a frame of 0.02 s the floor goes up 0.01 units.
    t.setPosition({p.x, p.y + riseSpeed * engine::clock().deltaTime(), p.z});
}

bool isFloor(const engine::Collider2D& other, std::string_view name) { return other.gameObject().name() == name; }

} // namespace game
