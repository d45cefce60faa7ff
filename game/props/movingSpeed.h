#pragma once
// movingSpeed / movingDirection: the speed classes of the level machinery and the distance each
// class covers per physics step (tuned to the 0.02 s step). A value outside a table gives 0: the
// prop stands still instead of running at a speed nobody chose.
//
//   beltStep(direction, speed)    right positive, left negative
//   platformStep(speed)           positive: a platform first moves right or up
//   cloudStep(speed)              negative: clouds drift left or down; veryslow has no cloud speed

#include <array>
#include <string_view>

namespace game {

enum class movingSpeed { slow = 0, medium = 1, fast = 2, veryfast = 3, veryslow = 4 };
constexpr std::array<const char*, 5> enumNames(movingSpeed) { return {"slow", "medium", "fast", "veryfast", "veryslow"}; }

enum class movingDirection { right = 0, left = 1 };
constexpr std::array<const char*, 2> enumNames(movingDirection) { return {"right", "left"}; }

constexpr float platformStep(movingSpeed s) {
    switch (s) {
    case movingSpeed::slow: return 0.01f;
    case movingSpeed::medium: return 0.015f;
    case movingSpeed::fast: return 0.02f;
    case movingSpeed::veryfast: return 0.03f;
    case movingSpeed::veryslow: return 0.005f;
    }
    return 0;
}

constexpr float beltStep(movingDirection d, movingSpeed s) {
    switch (d) {
    case movingDirection::right: return platformStep(s);
    case movingDirection::left: return -platformStep(s);
    }
    return 0;
}

constexpr float cloudStep(movingSpeed s) {
    switch (s) {
    case movingSpeed::slow: return -0.003f;
    case movingSpeed::medium: return -0.005f;
    case movingSpeed::fast: return -0.02f;
    case movingSpeed::veryfast: return -0.03f;
    case movingSpeed::veryslow: return 0;
    }
    return 0;
}

/// The names of the sibling markers that turn a platform or send a cloud home.
inline bool isTravelDetector(const std::string_view name) {
    return name == "left_detect" || name == "right_detect" || name == "top_detect" || name == "bottom_detect";
}

} // namespace game
