#pragma once
// PropsFixture: the vehicle level of ToolFixture (the level controller, tool vehicles when asked)
// for the props, stepped one physics step per frame, with a dust-puff template "Puff" and ways to
// hand a prop the reports the physics would.
//
//   loadProps(objects)            a level of bare objects; objects: comma-separated object JSON
//   x(path), y(path)              an object's local position
//   water(fire, emitter)          one particle report from `emitter` on the Fire of `fire`
//   contact(name, relVelocity)    a Collision2D from the object at `name`, touching at (0, 0)
//   countNamed(name)              objects of that name in the scene, inactive ones too

#include "game/vehicles/ToolFixture.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "game/props/Fire.h"

#include <string>

namespace props_test {

class PropsFixture : public vehicles_test::ToolFixture {
protected:
    PropsFixture() {
        eng.write("templates/Puff.json", R"({"name": "Puff", "components": [{"type": "ParticleSystem", "duration": 0.3, "looping": false}]})");
    }
    void loadProps(const std::string& objects) { load(scene(objects, "")); }
    float x(const std::string& path) { return find(path).transform().localPosition().x; }
    float y(const std::string& path) { return find(path).transform().localPosition().y; }
    void pause(bool on) { eng->clock().setTimeScale(on ? 0.f : 1.f); }
    void water(const std::string& fire, const std::string& emitter) { get<game::Fire>(fire).onParticleCollision(find(emitter)); }
    engine::Collision2D contact(const std::string& name, engine::Vec2 relativeVelocity = {}) {
        engine::Collision2D c;
        c.otherObject = &find(name);
        c.relativeVelocity = relativeVelocity;
        c.points[0] = {0, 0};
        c.pointCount = 1;
        return c;
    }
    int countNamed(const std::string& name) {
        int n = 0;
        eng->world().forEachObject(true, [&](engine::GameObject& o) {
            n += o.name() == name;
            return false;
        });
        return n;
    }
    bool exists(const std::string& path) { return eng->world().findIncludingInactive(path) != nullptr; }
    engine::LogCapture log;
};

} // namespace props_test
