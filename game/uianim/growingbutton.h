#pragma once
// growingbutton: a button that beats endlessly, one step per UI repaint while enabled (so it
// beats while the game is paused); the beat of `heart` without its bursts.

#include "game/uianim/BeatingButton.h"

namespace game {

class growingbutton : public BeatingButton {
public:
    void onUiRepaint() override { beat(); }

    static void describe(engine::TypeBuilder<growingbutton>& t);
};

} // namespace game
