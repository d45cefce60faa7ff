#pragma once
// UI_Animate_random: a flipbook that plays its sprites once every 4 to 7 game seconds (a new
// random whole number each time, counted from the previous run's start) and rests on the first
// sprite between runs: the first run shows 0, 1, ..., n-1, 0, every later one 1, ..., n-1, 0.

#include "game/uianim/UI_Animate.h"

namespace game {

class UI_Animate_random final : public UI_Animate {
public:
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<UI_Animate_random>& t);

protected:
    bool endsOnWrap() const override { return true; }

private:
    engine::Routine HeartAction();
    engine::RoutineHandle m_CorotineAnimrep;
};

} // namespace game
