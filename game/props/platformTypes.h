#pragma once
// platformTypes: the axis a moving platform or a cloud travels on. The moving saw reads a
// platform's type too, to pick its frame, so the enumeration lives on its own.

#include <array>

namespace game {

enum class platformTypes { horizontal = 0, vertical = 1 };
constexpr std::array<const char*, 2> enumNames(platformTypes) { return {"horizontal", "vertical"}; }

} // namespace game
