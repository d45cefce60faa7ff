#pragma once
// UI_Anim: a slide that plays once by itself at scene start, on game time (it stands still while
// the game is paused), and optionally slides back.
//
//   returntoinitial   slide back after the show
//   returntime        the return starts (returntime - waittime) game seconds after the show ends;
//                     the return takes `time`, like the show

#include "game/uianim/PositionTween.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class UI_Anim final : public PositionTween {
public:
    bool returntoinitial = false;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<UI_Anim>& t);

private:
    engine::Routine play();
};

} // namespace game
