#pragma once
// text_grow: a world-map level label that swells and shrinks (TextPulse) only while its level —
// the number its parent object is named by — is the highest open one ("level_activeCount_memory").
// A parent not named by a number is no level: the label stays still and says so once.

#include "game/uianim/TextPulse.h"

namespace game {

class text_grow final : public TextPulse {
public:
    static void describe(engine::TypeBuilder<text_grow>& t);

protected:
    bool pulsesNow() override;
};

} // namespace game
