#pragma once
// signal: a three-light signal ("red", "yellow", "green" children) cycling red 8 s, yellow 2 s,
// green 8 s on game time.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class signal final : public engine::Component {
public:
    static constexpr float kRedSeconds = 8, kYellowSeconds = 2, kGreenSeconds = 8;

    void onSecondPass() override;
    void startsignal();
    void signal_anim();

    static void describe(engine::TypeBuilder<signal>& t);

private:
    void show(const char* lit);
    engine::Routine cycle();
};

} // namespace game
