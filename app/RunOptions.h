#pragma once
// What a run of the game is asked for on its command line (main.cpp), for both runners.

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

struct RunOptions {
    std::string scene = "Title";       ///< scene to start on
    int frames = 0;                    ///< frames to run; 0 in a window: until it is closed
    std::filesystem::path inputScript; ///< scripted input (InputScript.h); empty: none
    std::filesystem::path screenshot;  ///< window: the last frame is saved here as a PNG
    std::filesystem::path dataDir;     ///< preferences and saved files; empty: the user's data directory
    std::filesystem::path assetsDir;   ///< empty: the shipped assets
    uint32_t seed = 1;                 ///< random seed of the run
};

} // namespace app
