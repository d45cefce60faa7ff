#pragma once
// UiEngine: an engine over an empty assets folder of its own, drawing and laying out UI on a
// 1920×1080 screen through the given back end, as the UI benchmarks run it.

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <memory>

namespace bench {

inline std::unique_ptr<engine::Engine> uiEngine(const std::filesystem::path& dir, std::unique_ptr<engine::RenderBackend> backend) {
    engine::Log::setConsoleEnabled(false);
    std::filesystem::create_directories(dir);
    engine::EngineConfig config;
    config.assetsDir = dir;
    config.prefsFile = dir / "prefs.json";
    auto eng = std::make_unique<engine::Engine>(config);
    eng->addSubsystem(std::make_unique<engine::RenderSystem>(std::move(backend)));
    eng->addSubsystem(std::make_unique<engine::UiSystem>(std::filesystem::path(GAME_ASSETS_DIR) / "settings" / "fonts.json"));
    eng->input().setScreenSize({1920, 1080});
    return eng;
}

} // namespace bench
