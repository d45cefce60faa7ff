#pragma once
// CurrentLevel: a level scene is named by its number ("1" to "105"); the current level is the
// active scene's name read as a decimal integer, parsed anew wherever it is needed.
//
//   parseLevelNumber(name)  the number a scene name stands for, or nothing
//   currentLevel()          the number, or nothing when the active scene is not a level
//   kLastLevel              105

#include "engine/Engine.h"

#include <charconv>
#include <optional>
#include <string>

namespace game {

inline constexpr int kLastLevel = 105;

inline std::optional<int> parseLevelNumber(const std::string& sceneName) {
    int n = 0;
    const char* end = sceneName.data() + sceneName.size();
    auto [ptr, ec] = std::from_chars(sceneName.data(), end, n);
    if (ec != std::errc() || ptr != end || sceneName.empty()) return std::nullopt;
    return n;
}

inline std::optional<int> currentLevel() { return parseLevelNumber(engine::scenes().activeSceneName()); }

} // namespace game
