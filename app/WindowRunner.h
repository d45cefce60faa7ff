#pragma once
// The window runner: opens a resizable window, loads a scene and runs frames at the target frame
// rate, feeding the window's events to the engine (mouse as the pointer, touches as fingers,
// Escape / the back key, minimise and focus as application pause and focus), until the window
// is closed or a number of frames has run — optionally saving the last one as a PNG.

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct WindowOptions {
    std::string scene = "Title";         ///< scene to start on
    std::filesystem::path dataDir;       ///< preferences and saved files; empty: the user's data directory
    std::filesystem::path assetsDir;     ///< empty: the shipped assets
    int frames = 0;                      ///< frames to run; 0: until the window is closed
    std::filesystem::path screenshot;    ///< with frames: the last frame is saved here as a PNG
    uint32_t seed = 1;                   ///< random seed of the run
};

/// 0 on success; 1 when the window cannot open, the scene cannot load or the screenshot cannot
/// be saved (the reason is printed).
int runWindow(const WindowOptions& options);

} // namespace app
