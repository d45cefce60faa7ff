#pragma once
// Projectile: what the three weapons (missile, cannon, torpedo) share. A launcher on the vehicle
// root copies its projectile template under the part that fires it; the projectile steers itself
// every frame and, at its first contact, explodes, counts a hit on a vehicle that can die and goes.
//
//   Shot / fire(launcher, shot)      one projectile out of a launcher
//   launcherOf<L>(projectile, up)    the launcher `up` parents above a projectile, or null
//   strike(projectile, explosion, c) the first contact: explosion, hit, removal
//   outOfRange(projectile, from)     removes a projectile that has flown off the level
//   isProjectile(object)             carries one of the three projectile components

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/Collision2D.h"

namespace game {

struct Shot {
    const engine::TemplateRef& projectile;
    const engine::Ref<engine::GameObject>& spawnPoint;
    /// The launch part under the launcher: "MainArm", "Body", "Body/TorpedoBay".
    const char* part;
    const char* name;
    /// World degrees at creation, before it joins the launch part.
    float rotation;
    /// Turned against a launcher that faces right (the templates are drawn facing left).
    bool mirror;
    /// The launcher's child whose audio source is the firing sound.
    const char* sound;
};

/// The projectile, or null (with an error naming what is missing) when it cannot be fired.
engine::GameObject* fire(const engine::Component& launcher, const Shot& shot);

template <class L> L* launcherOf(const engine::GameObject& projectile, int up) {
    const engine::GameObject* o = &projectile;
    for (int i = 0; i < up && o; ++i) o = o->parent();
    return o ? o->getComponent<L>() : nullptr;
}

void strike(engine::Component& projectile, const engine::TemplateRef& explosion, const engine::Collision2D& contact);

/// World units a projectile may fly from where it was fired before it is taken off: far beyond
/// any level's edge, so only a shot that has left the level for good goes.
inline constexpr float kProjectileRange = 200;
bool outOfRange(engine::Component& projectile, engine::Vec2 firedAt);

bool isProjectile(const engine::GameObject& object);

} // namespace game
