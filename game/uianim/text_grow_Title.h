#pragma once
// text_grow_Title: a label whose font size swells and shrinks endlessly (TextPulse) — the title screen's play label; Play_Zoom switches it off while the play button is held.

#include "game/uianim/TextPulse.h"

namespace game {

class text_grow_Title final : public TextPulse {
public:
    static void describe(engine::TypeBuilder<text_grow_Title>& t);
};

} // namespace game
