#pragma once
// The headless runner: loads a scene without a window, runs a number of frames at a fixed
// 1/60 s frame time with scripted input, and reports what it did.

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct HeadlessOptions {
    std::string scene;                 ///< scene to start on
    int frames = 1;                    ///< frames to run
    std::filesystem::path inputScript; ///< empty: no scripted input
    std::filesystem::path dataDir;     ///< preferences and saved files; empty: the user's data directory
    std::filesystem::path assetsDir;   ///< empty: the shipped assets
    uint32_t seed = 1;
};

/// 0 on success; 1 when content is bad (the clear error is printed); 2 for a bad input script.
int runHeadless(const HeadlessOptions& options);

} // namespace app
