#pragma once
// TestEngine: an Engine for one test — its own temporary assets folder (write scene and template
// files into it) and preferences file, a quiet console, and stepping by frames.

#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace testing_support {

/// The shipped assets folder (ctest passes it in GAME_TEST_ASSETS).
inline std::filesystem::path shippedAssets() {
    const char* env = std::getenv("GAME_TEST_ASSETS");
    return env ? env : GAME_ASSETS_DIR;
}

inline std::filesystem::path uniqueTempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("game-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder of this name can only be left over from a killed run whose process id came round
    // again: nothing of this run is in it, and a test that copies files in must find it empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    std::filesystem::create_directories(dir / "settings");
    return dir;
}

class TestEngine {
public:
    explicit TestEngine(const std::string& tag = "engine") : dir_(uniqueTempDir(tag)) {
        engine::Log::setConsoleEnabled(false);
    }
    ~TestEngine() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// Writes assets/<relative> (e.g. "scenes/1.json") before or after start().
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(dir_ / relative) << text;
    }
    engine::Engine& start(uint32_t seed = 1) {
        engine::EngineConfig c;
        c.assetsDir = dir_;
        c.prefsFile = dir_ / "prefs.json";
        c.seed = seed;
        engine_ = std::make_unique<engine::Engine>(c);
        return *engine_;
    }
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    /// Runs `n` frames of `dt` real seconds each.
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine_->frame(dt);
    }
    const std::filesystem::path& dir() const { return dir_; }
    void stop() { engine_.reset(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testing_support
