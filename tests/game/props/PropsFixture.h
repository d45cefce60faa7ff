#pragma once
// PropsFixture: a level of bare objects (the level controller and an empty vehicle list around
// them) for the props, stepped one physics step per frame.
//
//   loadProps(objects)   objects: comma-separated object JSON
//   x(path), y(path)     an object's local position

#include "game/vehicles/VehicleFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <string>

namespace props_test {

class PropsFixture : public vehicles_test::VehicleFixture {
protected:
    void loadProps(const std::string& objects) { load(scene(objects, "")); }
    float x(const std::string& path) { return find(path).transform().localPosition().x; }
    float y(const std::string& path) { return find(path).transform().localPosition().y; }
    void pause(bool on) { eng->clock().setTimeScale(on ? 0.f : 1.f); }
    engine::LogCapture log;
};

} // namespace props_test
