#pragma once
// HazardsFixture: the mission level frame (level controller, failed window, physics) with the two
// liquid gauges under the controls window, inactive, as the shipped frame has them.
//
//   startHazards(objects)          level "1" with these extra objects (a JSON array)
//   touch(hazard, other, v)        the contact report the physics would give `hazard`'s object
//   enter(listener, other)         the trigger-enter report of `other`'s first collider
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
    void startHazards(Json objects, bool withGauges = true) {
        if (!withGauges) {
            startMission(Json::object(), std::move(objects));
            return;
        }
        Json frame = mission_test::missionFrame(20);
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

    engine::CollisionListener& listener(const std::string& path) {
        for (const auto& c : object(path).components())
            if (auto* l = dynamic_cast<engine::CollisionListener*>(c.get())) return *l;
        ADD_FAILURE() << "no listener on " << path;
        throw std::runtime_error("no listener");
    }

    void touch(const std::string& hazard, const std::string& other, engine::Vec2 relativeVelocity = {}) {
        engine::Collision2D c;
        c.otherObject = &object(other);
        c.otherCollider = object(other).getComponent<engine::Collider2D>();
        c.relativeVelocity = relativeVelocity;
        c.pointCount = 1;
        listener(hazard).onCollisionEnter(c);
    }
    void enter(const std::string& area, const std::string& other) {
        auto* collider = object(other).getComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << other;
        listener(area).onTriggerEnter(*collider);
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

inline Json sprite(const std::string& name, Json children = Json::array()) {
    return {{"name", name}, {"components", {{{"type", "SpriteRenderer"}}}}, {"children", children}};
}

} // namespace hazards_test
