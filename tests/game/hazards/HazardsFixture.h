#pragma once
// HazardsFixture: the mission level frame (level controller, failed window, physics) with the two
// liquid gauges under the controls window, inactive, as the shipped frame has them.
//
//   startHazards(objects)          level "1" with these extra objects (a JSON array)
//   vehicle(name, ...)             a vehicle root with its damage record and one explosion object
//   drivenBy(name)                 "GameController" components that make `name` the active vehicle
//   touch(hazard, other, v)        the contact report the physics would give `hazard`'s object
//   enter(area, other), stay(...)  the trigger reports of `other`'s first collider
//   realSecondsUntilFailed()       real seconds from now until the failed window opens

#include "game/missions/MissionFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionListener.h"

#include <string>

namespace hazards_test {

using level_test::Json;

/// A gauge like the shipped ones: a holder with its "Circle" fill.
inline Json gauge(const std::string& name) {
    Json g = level_test::uiObject(name, Json::array(),
                                  {level_test::uiObject("Circle", {{{"type", "Image"}, {"fillMethod", "radial360"}}})});
    g["active"] = false;
    return g;
}

class HazardsFixture : public mission_test::MissionFixture {
protected:
    void startHazards(Json objects, bool withGauges = true, Json controller = Json::array()) {
        if (!withGauges) {
            startMission(Json::object(), std::move(objects));
            return;
        }
        Json frame = mission_test::missionFrame(20);
        frame[1]["components"] = std::move(controller);
        Json& controls = *mission_test::childNamed(frame[2], "ControlsWindow");
        controls["children"].push_back(gauge("WaterCountdownHolder"));
        controls["children"].push_back(gauge("OilCountdownHolder"));
        frame.push_back({{"name", "MissionController"}, {"components", {{{"type", "Mission_Control"}}, {{"type", "MissionTracker"}}}}});
        for (auto& o : objects) frame.push_back(o);
        eng.write("scenes/1.json", Json{{"objects", frame}}.dump());
        startLevel("1");
    }

    template <class T> T& get(const std::string& path) {
        T* c = object(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    /// Every listener on the object at `path` hears the report, as from the physics.
    template <class F> void report(const std::string& path, F&& call) {
        for (const auto& c : object(path).components())
            if (auto* l = dynamic_cast<engine::CollisionListener*>(c.get())) call(*l);
    }
    void touch(const std::string& hazard, const std::string& other, engine::Vec2 relativeVelocity = {}) {
        engine::Collision2D c;
        c.otherObject = &object(other);
        c.otherCollider = object(other).getComponent<engine::Collider2D>();
        c.relativeVelocity = relativeVelocity;
        c.pointCount = 1;
        report(hazard, [&](engine::CollisionListener& l) { l.onCollisionEnter(c); });
    }
    void enter(const std::string& area, const std::string& other) {
        auto* collider = object(other).getComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << other;
        report(area, [&](engine::CollisionListener& l) { l.onTriggerEnter(*collider); });
    }
    void stay(const std::string& area, const std::string& other) {
        auto* collider = object(other).getComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << other;
        report(area, [&](engine::CollisionListener& l) { l.onTriggerStay(*collider); });
    }

    /// Real seconds, in whole frames of 1/60 s, until the failed window opens (-1: not in 5 s).
    double realSecondsUntilFailed() {
        const double start = eng->clock().unscaledTime();
        if (framesUntil([&] { return level().MissionFailedDisplayed; }, 300) < 0) return -1;
        return eng->clock().unscaledTime() - start;
    }

    engine::LogCapture log;
};

/// A body with a box, at `position`; `components` and `children` added.
inline Json body(const std::string& name, std::array<float, 2> position, Json components = Json::array(),
                 Json children = Json::array(), const std::string& bodyType = "dynamic") {
    Json all = {{{"type", "RigidBody2D"}, {"bodyType", bodyType}, {"gravityScale", 0}}, {{"type", "BoxCollider2D"}}};
    for (auto& c : components) all.push_back(c);
    return {{"name", name}, {"transform", {{"position", {position[0], position[1]}}}}, {"components", all}, {"children", children}};
}

/// A vehicle root "name" with its record (`fields` added), the explosion holder "Holder" with one
/// explosion object "E0", a "Body" and a "Wheel"; the Body is the body object of the record.
inline Json vehicle(const std::string& name, Json healthFields = Json::object()) {
    Json health = {{"type", "VehicleHealth"}, {"allowedHits", 3}, {"explosionsCount", 1}, {"ExplosionsObj", {name + "/Holder/E0"}}};
    for (auto& [k, v] : healthFields.items()) health[k] = v;
    return {{"name", name},
            {"components", {{{"type", "VehicleParam"}, {"WheelsBody", name + "/Body"}}, health}},
            {"children",
             {{{"name", "Holder"}, {"components", {{{"type", "explosionMaster"}}}}, {"children", {{{"name", "E0"}, {"active", false}}}}},
              body("Body", {0, 0}), body("Wheel", {0, -1})}}};
}

inline Json drivenBy(const std::string& name) { return {{{"type", "VehicleControl"}, {"GameVehicles", {name}}}}; }

inline Json sprite(const std::string& name, Json children = Json::array()) {
    return {{"name", name}, {"components", {{{"type", "SpriteRenderer"}}}}, {"children", children}};
}

} // namespace hazards_test
