#pragma once
// LevelPartsFixture: a test engine with every component type registered, for small level scenes
// written as JSON, stepped frame by frame.

#include "support/TestEngine.h"

#include "engine/audio/Audio.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace level_test {

/// A straight curve from (0, 0) to (1, 1).
inline const char* kLinearCurve = "[[0, 0, 1, 1], [1, 1, 1, 1]]";

class LevelPartsFixture : public ::testing::Test {
protected:
    LevelPartsFixture() {
        engine::registerRenderTypes();
        engine::registerUiTypes();
        engine::registerAudioTypes();
        engine::registerPhysicsTypes();
        game::registerGameTypes();
    }

    /// Starts the engine (once) and loads `sceneJson` as the scene `name`.
    void load(const std::string& sceneJson, const std::string& name = "1") {
        if (!started_) {
            eng.start();
            started_ = true;
        }
        eng.write("scenes/" + name + ".json", sceneJson);
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow(name, &error)) << error;
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = eng->world().find(path);
        if (!o) o = eng->world().findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    /// Runs frames until `done` holds (at most `limit`); returns the game time then.
    template <class F> double runUntil(F&& done, int limit = 1000) {
        for (int i = 0; i < limit && !done(); ++i) eng.frames(1);
        return eng->clock().time();
    }

    testing_support::TestEngine eng{"level"};
    bool started_ = false;
};

} // namespace level_test
