#pragma once
// EnemyFixture: the vehicle level of VehicleFixture with one wheeled vehicle "Truck" (its body
// "Truck/Body", a small weightless box) and one walking enemy "Walker" — "Walker/Enemy" with its
// weightless body, its hurt area (a trigger of 0.8 around the body of 0.5), its "Sight" (a 6 x 3
// trigger area), its attack part "Attack", the markers
// "Walker/Left" and "Walker/Right" at x -3 and 3, and the health bar "Walker/HealthBar" — on a
// small animator "EnemyTest" of the enemy's parameters and states.
//
//   loadEnemy(enemyX, truckAt, enemyFields)   the level; enemyFields: more Enemy fields (JSON)
//   enemy(), sight(), bar()                   the components
//   hit(type, offset)                         a projectile carrying `type` enters an area of the enemy
//   moveTruck(x, y)                           puts the truck's body at (x, y)

#include "game/vehicles/VehicleFixture.h"

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Enemy_Sight.h"
#include "game/hazards/enemy_healthbar.h"

#include <string>

namespace hazards_test {

// Stand-ins for the projectiles, which the enemy knows only by name; the real ones are used once
// they are registered.
struct missileObj : engine::Component {};
struct cannonObj : engine::Component {};
struct torpedoObj : engine::Component {};

inline constexpr const char* kEnemyAnimator = R"({
  "parameters": [{"name": "attack", "type": "bool"}, {"name": "run", "type": "bool"},
                 {"name": "die", "type": "bool"}, {"name": "hurt", "type": "trigger"}],
  "defaultState": "idle",
  "states": [
    {"name": "idle", "clip": {"length": 0.5}, "transitions": [
       {"to": "attack", "conditions": [{"parameter": "attack", "is": true}]},
       {"to": "run", "conditions": [{"parameter": "run", "is": true}]}]},
    {"name": "run", "clip": {"length": 0.5}, "transitions": [
       {"to": "attack", "conditions": [{"parameter": "attack", "is": true}]},
       {"to": "idle", "conditions": [{"parameter": "run", "is": false}]}]},
    {"name": "attack", "clip": {"length": 0.6, "events": [{"time": 0.2, "op": "attackon"}, {"time": 0.4, "op": "attackoff"}]},
     "transitions": [{"to": "idle", "conditions": [{"parameter": "attack", "is": false}]}]},
    {"name": "hurt", "clip": {"length": 0.3, "loop": false}, "transitions": [{"to": "idle", "exitTime": 1}]},
    {"name": "die", "clip": {"length": 0.5, "loop": false}}],
  "anyState": [{"to": "die", "conditions": [{"parameter": "die", "is": true}]},
               {"to": "hurt", "conditions": [{"parameter": "hurt"}]}]})";

class EnemyFixture : public vehicles_test::VehicleFixture {
protected:
    EnemyFixture() {
        auto& r = engine::ComponentRegistry::instance();
        if (!r.find("missileObj")) r.add<missileObj>();
        if (!r.find("cannonObj")) r.add<cannonObj>();
        if (!r.find("torpedoObj")) r.add<torpedoObj>();
    }

    void loadEnemy(float enemyX, engine::Vec2 truckAt, const std::string& enemyFields = "") {
        startEngine();
        writeAnimator("EnemyTest", kEnemyAnimator);
        const std::string truck = R"({"name": "Truck", "components": [{"type": "VehicleParam", "WheelsBody": "Truck/Body"}],
          "children": [{"name": "Body", "transform": {"position": [)" +
                                  std::to_string(truckAt.x) + ", " + std::to_string(truckAt.y) + R"(]},
            "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]}]})";
        const std::string walker = R"({"name": "Walker", "children": [
          {"name": "Enemy", "transform": {"position": [)" + std::to_string(enemyX) + R"(, 0]}, "components": [
            {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.5, 0.5]},
            {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": true},
            {"type": "SpriteRenderer", "color": "#ff0000"}, {"type": "Animator", "controller": "EnemyTest"},
            {"type": "Enemy", "velocity": 2, "near_attack": "Walker/Enemy/Attack", "mainCollider": "Walker/Enemy",
             "rightMarker": "Walker/Right", "leftMarker": "Walker/Left")" + enemyFields + R"(}],
           "children": [
             {"name": "Sight", "components": [{"type": "BoxCollider2D", "size": [6, 3], "isTrigger": true}, {"type": "Enemy_Sight"}]},
             {"name": "Attack", "transform": {"position": [0.4, 0]}, "components": [
               {"type": "PolygonCollider2D", "paths": [[[0, -0.1], [0.3, -0.1], [0.3, 0.1], [0, 0.1]]]}]}]},
          {"name": "Left", "transform": {"position": [-3, 0]}}, {"name": "Right", "transform": {"position": [3, 0]}},
          {"name": "HealthBar", "transform": {"position": [0, 1], "scale": [2, 0.2, 1]},
           "components": [{"type": "enemy_healthbar", "enemy": "Walker/Enemy", "usedualpos": true, "rightoffset": 0.5, "leftoffset": -0.5}]}]})";
        load(scene(truck + "," + walker, "\"Truck\""));
    }

    game::Enemy& enemy() { return get<game::Enemy>("Walker/Enemy"); }
    game::Enemy_Sight& sight() { return get<game::Enemy_Sight>("Walker/Enemy/Sight"); }
    game::enemy_healthbar& bar() { return get<game::enemy_healthbar>("Walker/HealthBar"); }
    engine::Animator& animator() { return get<engine::Animator>("Walker/Enemy"); }
    float enemyX() { return find("Walker/Enemy").transform().position().x; }

    void moveTruck(float x, float y) {
        find("Truck/Body").transform().setPosition({x, y, 0});
        body("Truck/Body").setVelocity({0, 0});
    }

    /// A projectile carrying `type` at `offset` from the enemy enters one of its trigger areas (the
    /// report the physics gives); it is gone before the next physics step.
    void hit(const std::string& type, engine::Vec2 offset = {}) {
        engine::GameObject& shot = eng->world().createObject("Shot");
        const engine::Vec3 at = find("Walker/Enemy").transform().position();
        shot.transform().setPosition({at.x + offset.x, at.y + offset.y, 0});
        shot.addComponent<engine::BoxCollider2D>().setSize({0.2f, 0.2f});
        const engine::TypeInfo& info = *engine::ComponentRegistry::instance().find(type);
        shot.addComponent(info.create(), info);
        enemy().onTriggerEnter(*shot.getComponent<engine::Collider2D>());
        shot.setActive(false);
        eng->world().destroy(&shot);
    }
};

} // namespace hazards_test
