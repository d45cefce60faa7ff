#pragma once
// FuzzEngine: what every fuzz target shares — one headless engine for the whole run over a
// scratch assets folder that sees the shipped content, and the input as text.
//
//   fuzzEngine()            the engine (made on first use; its log stays quiet)
//   scratchAssets()         the scratch assets folder: scenes/ and templates/ of its own (the
//                           shipped templates copied in), the other shipped folders linked
//   scratchData()           where preference and games-service files are written
//   asText(data, size)      the input bytes as a string

#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace fuzz {

inline const std::filesystem::path& scratchAssets() {
    static const std::filesystem::path dir = [] {
        namespace fs = std::filesystem;
        const fs::path shipped = GAME_ASSETS_DIR;
        const fs::path d = fs::temp_directory_path() / ("game-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d / "scenes");
        fs::copy(shipped / "templates", d / "templates", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const char* linked : {"settings", "sprites", "animators", "sounds"})
            if (fs::exists(shipped / linked) && !fs::exists(d / linked)) fs::create_directory_symlink(shipped / linked, d / linked);
        fs::create_directories(d / "data");
        return d;
    }();
    return dir;
}

inline std::filesystem::path scratchData() { return scratchAssets() / "data"; }

inline engine::Engine& fuzzEngine() {
    static std::unique_ptr<engine::Engine> engine = [] {
        engine::Log::setConsoleEnabled(false);
        app::RunOptions o;
        o.assetsDir = scratchAssets();
        o.dataDir = scratchData();
        return app::startEngine(o, false);
    }();
    return *engine;
}

inline std::string asText(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

} // namespace fuzz
