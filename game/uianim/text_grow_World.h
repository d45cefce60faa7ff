#pragma once
// text_grow_World: a label whose font size swells and shrinks endlessly (TextPulse) — the world-map label of the world that holds the highest open level, switched on by the map.

#include "game/uianim/TextPulse.h"

namespace game {

class text_grow_World final : public TextPulse {
public:
    static void describe(engine::TypeBuilder<text_grow_World>& t);
};

} // namespace game
