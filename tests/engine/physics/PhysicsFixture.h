#pragma once
// PhysicsFixture: a test engine with a PhysicsSystem, and small builders for bodies and colliders.

#include "support/TestEngine.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody2D.h"

#include <gtest/gtest.h>

#include <string>

namespace physics_test {

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { startEngine(); }

    /// Starts the engine (call again after writing settings/project.json to restart with it).
    void startEngine() {
        engine::registerPhysicsTypes();
        eng.start();
        physics = static_cast<engine::PhysicsSystem*>(&eng->addSubsystem(std::make_unique<engine::PhysicsSystem>()));
    }

    engine::World& world() { return eng->world(); }

    engine::GameObject& object(const std::string& name, engine::Vec2 at, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world().createObject(name, parent);
        o.transform().setPosition({at.x, at.y, 0});
        return o;
    }
    /// A static box without a body (part of the static world).
    engine::GameObject& ground(engine::Vec2 at = {0, -0.5f}, engine::Vec2 size = {40, 1}) {
        engine::GameObject& o = object("Ground", at);
        o.addComponent<engine::BoxCollider2D>().setSize(size);
        return o;
    }
    engine::GameObject& dynamicBox(const std::string& name, engine::Vec2 at, engine::Vec2 size = {1, 1}) {
        engine::GameObject& o = object(name, at);
        o.addComponent<engine::RigidBody2D>();
        o.addComponent<engine::BoxCollider2D>().setSize(size);
        return o;
    }
    engine::GameObject& ball(const std::string& name, engine::Vec2 at, float radius = 0.5f) {
        engine::GameObject& o = object(name, at);
        o.addComponent<engine::RigidBody2D>();
        o.addComponent<engine::CircleCollider2D>().setRadius(radius);
        return o;
    }
    /// Runs `n` frames of exactly one physics step each.
    void steps(int n) { eng.frames(n, 0.02f); }

    static engine::Vec2 at(const engine::GameObject& o) { return o.transform().position().xy(); }

    testing_support::TestEngine eng{"physics"};
    engine::PhysicsSystem* physics = nullptr;
};

} // namespace physics_test
