#pragma once
// VehicleFixture: a small level for the vehicle controller — "Main Camera" with the level
// controller, "GameController" with VehicleControl (and GUIControl where asked), the vehicles a
// test writes as JSON — on an engine with 2D physics, stepped one physics step per frame.
//
//   scene(vehicles, names, controller)   the scene JSON around the vehicles
//   load(json)                           starts the engine once and loads it
//   step(n)                              n frames of 0.02 s: exactly one physics step each
//   withAudio()                          before load: an audio system and the clip "tone"
//   withShippedAssets()                  before load: the game's own assets, its templates among them

#include "support/TestEngine.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/level/GameScript.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vehicles_test {

/// A static anchor and a dynamic arm hinged to it: `jointJson` is the joint on the arm.
inline std::string armRig(const std::string& root, float scaleX, const std::string& jointJson, const std::string& param) {
    return R"({"name": ")" + root + R"(", "transform": {"position": [0, 0], "scale": [)" + std::to_string(scaleX) + R"(, 1]},
      "components": [{"type": "VehicleParam", )" + param + R"(}],
      "children": [
        {"name": "Base", "components": [{"type": "RigidBody2D", "bodyType": "static"}, {"type": "BoxCollider2D"}]},
        {"name": "Arm", "transform": {"position": [1.5, 0]}, "components": [
          {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 0.2]}, )" + jointJson + R"(]}]})";
}

class VehicleFixture : public ::testing::Test {
protected:
    VehicleFixture() {
        engine::registerRenderTypes();
        engine::registerUiTypes();
        engine::registerAudioTypes();
        engine::registerPhysicsTypes();
        game::registerGameTypes();
    }

    /// The level around `vehicles` (comma-separated object JSON); `names` lists the roots in
    /// switch order as a JSON array body ("\"A\", \"B\""); `controller` adds VehicleControl fields.
    static std::string scene(const std::string& vehicles, const std::string& names, const std::string& controller = "",
                             const std::string& extraComponents = "") {
        return R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "GameScript"}]},
          {"name": "GameController", "components": [{"type": "VehicleControl", "GameVehicles": [)" + names + "]" +
               (controller.empty() ? "" : ", " + controller) + "}" + extraComponents + R"(]},
          )" + vehicles + "]}";
    }

    void startEngine() {
        if (started_) return;
        eng.start();
        eng->addSubsystem(std::make_unique<engine::PhysicsSystem>(*eng));
        if (audio_) eng->addSubsystem(std::make_unique<engine::AudioSystem>(eng->clock()));
        started_ = true;
    }

    void withAudio() {
        namespace fs = std::filesystem;
        fs::create_directories(eng.dir() / "sounds");
        fs::copy_file(fs::path(GAME_ASSETS_DIR) / "sounds" / "engine_loop.wav", eng.dir() / "sounds" / "tone.wav",
                      fs::copy_options::overwrite_existing);
        audio_ = true;
    }

    void withShippedAssets() {
        namespace fs = std::filesystem;
        fs::copy(fs::path(GAME_ASSETS_DIR), eng.dir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    void load(const std::string& sceneJson) {
        startEngine();
        eng.write("scenes/t.json", sceneJson);
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
        control = find("GameController").getComponent<game::VehicleControl>();
        level = find("Main Camera").getComponent<game::GameScript>();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(level, nullptr);
    }

    /// Writes assets/animators/<name>.json.
    void writeAnimator(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(eng.dir() / "animators");
        eng.write("animators/" + name + ".json", json);
    }

    engine::GameObject& find(const std::string& path) {
        engine::GameObject* o = eng->world().find(path);
        if (!o) o = eng->world().findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& get(const std::string& path) {
        T* c = find(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    engine::RigidBody2D& body(const std::string& path) { return get<engine::RigidBody2D>(path); }

    void step(int n = 1) { eng.frames(n, 0.02f); }
    void frames(int n) { eng.frames(n); }

    testing_support::TestEngine eng{"vehicles"};
    game::VehicleControl* control = nullptr;
    game::GameScript* level = nullptr;
    bool started_ = false;
    bool audio_ = false;
};

} // namespace vehicles_test
