#pragma once
// ShippedGameTest: a fixture that plays the shipped content headless — an engine started the way
// the game starts one (every subsystem, every type), the preferences in a temporary folder.

#include "app/RunOptions.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

class ShippedGameTest : public ::testing::Test {
protected:
    void TearDown() override {
        eng.reset();
        std::filesystem::remove_all(data);
    }
    /// Starts an engine on the shipped assets, or on `assets` (the scene is loaded by loadScene).
    void startEngine(const std::filesystem::path& assets = shippedAssets()) {
        engine::Log::setConsoleEnabled(false);
        app::RunOptions o;
        o.assetsDir = assets;
        o.dataDir = data;
        eng = app::startEngine(o, false);
    }
    /// Loads a shipped scene; fails the test with the loader's error when it cannot.
    void loadScene(const std::string& name) {
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow(name, &error)) << error;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng->frame(1.f / 60.f);
    }
    /// An object by name or path, inactive ones included; a test failure when it is not there.
    engine::GameObject& find(const std::string& path) {
        engine::GameObject* o = eng->world().find(path);
        if (!o) o = eng->world().findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    std::filesystem::path data = uniqueTempDir("shipped");
    std::unique_ptr<engine::Engine> eng;
};

} // namespace testing_support
