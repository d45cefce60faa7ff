#pragma once
// UiAnimFixture: an engine with the UI system (so UI repaints happen: one after the pointer pass,
// one at the end of every frame), the game's types, haptics recorded, and scenes written from a
// list of JSON objects on the fly.

#include "support/TestEngine.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "platform/Haptics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace uianim_test {

using Json = nlohmann::json;

/// A straight curve from (0, 0) to (1, 1).
inline Json linearCurve() { return Json::parse("[[0, 0, 1, 1], [1, 1, 1, 1]]"); }

/// A canvas element named `name` with `components` (and `children`).
inline Json element(const std::string& name, Json components, Json children = Json::array()) {
    return {{"name", name}, {"rect", {{"sizeDelta", {200, 100}}}}, {"components", std::move(components)},
            {"children", std::move(children)}};
}

/// A root canvas holding `children`.
inline Json canvas(Json children) {
    return {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", std::move(children)}};
}

class UiAnimFixture : public ::testing::Test {
protected:
    explicit UiAnimFixture(uint32_t seed = 1) {
        engine::registerUiTypes();
        game::registerGameTypes();
        platform::setHaptics(&haptics);
        eng.start(seed);
        eng->addSubsystem(std::make_unique<engine::UiSystem>(std::filesystem::path(GAME_ASSETS_DIR) / "settings" / "fonts.json"));
        eng->input().setScreenSize({1920, 1080});
    }
    ~UiAnimFixture() override { platform::setHaptics(nullptr); }

    void load(Json objects) {
        eng.write("scenes/t.json", Json{{"objects", std::move(objects)}}.dump());
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
    }
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = eng->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& component(const std::string& path) { return *object(path).getComponent<T>(); }
    engine::Vec3 scale(const std::string& path) { return object(path).transform().localScale(); }
    void frames(int n, float dt = 1.f / 60.f) { eng.frames(n, dt); }

    platform::RecordingHaptics haptics;
    testing_support::TestEngine eng{"uianim"};
};

} // namespace uianim_test
