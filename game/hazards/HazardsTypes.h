#pragma once
// The contact hazards, rising liquids and traps a scene file may name.

namespace game {

void registerHazardsTypes();

} // namespace game
