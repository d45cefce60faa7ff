#pragma once
// SecondHand: the clock's hand. Once a game second, from a second after the scene's start, it
// turns one step clockwise while its clock has time left; it does not look at the end windows.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
class RectTransform;
} // namespace engine

namespace game {

class timer;

class SecondHand final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> hand;
    /// Degrees per step: one turn a minute.
    float stepAngle = 6;
    /// Degrees; falls by stepAngle a step.
    float currentAngle = 0;
    engine::Ref<timer> timerScript;

    void RotateStep();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<SecondHand>& t);
};

} // namespace game
