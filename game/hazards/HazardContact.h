#pragma once
// HazardContact: what every hazard does to the party it touches, shared by the contact hazards,
// the enemies' attack areas and the fragile objects.
//
//   firedProjectile(object)       a fired missile, shell or torpedo, or a part of one
//   strikeVehicle(root)           a vehicle root gets the hit count 100
//   pauseEnemyOf(part)            the enemy whose part hit pauses after its attack
//   isProtectedObject(root)       a mission object that breaks when a hazard touches it
//   breakObject(object)           hidden but for "ObjectExplosion", frozen, a trigger, explosion on
//   DisableSpriteRenderer(top)    hides every sprite below `top` but the "ObjectExplosion" subtrees
//   startLevelFailure()           the level's failure sequence (missionEnd, one real second, window)
//   goOff(object, explosion)      a bomb or cracker: no animation, no sprite, static, explosion child on

namespace engine {
class GameObject;
}

namespace game {

/// A projectile's root is the vehicle that fired it, so its touch must not count as the vehicle's.
bool firedProjectile(const engine::GameObject& object);
/// Sets the hit count of the vehicle `root` to 100 (when it has its explosion objects); false when
/// `root` is no vehicle.
bool strikeVehicle(engine::GameObject& root);
/// Pauses the enemy that `part` belongs to (its parent), if it is one.
void pauseEnemyOf(const engine::GameObject& part);
bool isProtectedObject(const engine::GameObject& root);
void breakObject(engine::GameObject& object);
void DisableSpriteRenderer(engine::GameObject& top);
void startLevelFailure();
/// Leaves an exploded bomb or cracker as a static object without its sprite, showing its child
/// `explosion`.
void goOff(engine::GameObject& object, const char* explosion);

} // namespace game
