/*
 * Carries a shot from launch to removal. fire() checks what the launcher needs, copies the
 * template and hangs the copy under the launch part. After that the projectile's own component
 * calls outOfRange() as it flies and strike() on contact, and either one can remove it. A strike
 * on a vehicle that can die raises the count that explosionMaster compares with the vehicle's
 * limit.
 */
#include "game/vehicles/projectiles/Projectile.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody2D.h"
#include "game/vehicles/VehicleHealth.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/explosionMaster.h"
#include "game/vehicles/projectiles/cannonObj.h"
#include "game/vehicles/projectiles/missileObj.h"
#include "game/vehicles/projectiles/torpedoObj.h"

#include <string>

namespace game {

engine::GameObject* fire(const engine::Component& launcher, const Shot& shot) {
    engine::GameObject& root = launcher.gameObject();
    engine::GameObject* part = root.find(shot.part);
    // Reports the first thing missing, in this order; for an absent launch part the message gives
    // the path that was searched.
    const char* missing = !shot.projectile.exists(engine::world()) ? "its projectile template"
                          : !shot.spawnPoint                        ? "its spawn point"
                          : !part                                   ? shot.part
                                                                    : nullptr;
    if (missing) {
        engine::Log::error(std::string(launcher.type().name()) + " on '" + root.path() + "' lacks " + missing +
                           "; it does not fire.");
        return nullptr;
    }
    const engine::Vec3 at = shot.spawnPoint->transform().position();
    engine::GameObject* p = shot.projectile.instantiateAt(engine::world(), at, shot.rotation);
    if (!p) return nullptr;
    // Missiles and cannon shells take their angle from this parent and find their launcher two
    // parents up, so they cannot steer without it.
    p->setParent(part, true);
    p->setName(shot.name);
    if (auto* rb = p->getComponent<engine::RigidBody2D>()) rb->addConstraints(engine::BodyConstraints2D::FreezeRotation);
    // A positive x scale is a launcher facing right. Flipping the sign mirrors the copy and keeps
    // its size: 0.5 becomes -0.5.
    if (shot.mirror && launcher.transform().localScale().x > 0) {
        engine::Vec3 s = p->transform().localScale();
        s.x = -s.x;
        p->transform().setLocalScale(s);
    }
    const engine::GameObject* sound = root.find(shot.sound);
    playIfSoundOn(sound ? sound->getComponent<engine::AudioSource>() : nullptr);
    return p;
}

void strike(engine::Component& projectile, const engine::TemplateRef& explosion, const engine::Collision2D& contact) {
    engine::GameObject& self = projectile.gameObject();
    if (self.destroyPending()) return; // one contact only, however many the step reported
    const engine::GameObject* point = self.find("explosionpoint");
    const engine::Vec3 at = (point ? point : &self)->transform().position();
    explosion.instantiateAt(engine::world(), at, 0);
    if (contact.otherObject) {
        // The contact can be with any part of a vehicle, while the health record sits on the root.
        engine::GameObject& struck = contact.otherObject->root();
        const VehicleHealth* health = struck.getComponent<VehicleHealth>();
        if (health && health->vehicleHealthType == VehicleHealth::VehicleHealthType::canDie)
            if (explosionMaster* counter = destructionCounter(struck)) ++counter->actualExplosionCount;
    }
    engine::world().destroy(&self);
}

bool outOfRange(engine::Component& projectile, engine::Vec2 firedAt) {
    const engine::Vec3 at = projectile.transform().position();
    const float dx = at.x - firedAt.x, dy = at.y - firedAt.y;
    // Compares squares to spare a square root: 120 across and 160 up gives 14400 + 25600 = 40000,
    // which is exactly 200 squared, so the projectile stays. A true result tells the caller to
    // leave the projectile alone for the rest of the frame.
    if (dx * dx + dy * dy <= kProjectileRange * kProjectileRange) return false;
    engine::world().destroy(&projectile.gameObject());
    return true;
}

bool isProjectile(const engine::GameObject& object) {
    return object.getComponent<missileObj>() || object.getComponent<cannonObj>() || object.getComponent<torpedoObj>();
}

} // namespace game
