#pragma once
// SaberEffect: a sabre whose blade (its x scale is its length) flashes out and back `flashCount`
// times, a stroke taking `flashSpeed` game seconds, then rests `waitDuration`, forever. Everything
// on the blade scales with it, so the hazard area there grows and shrinks with it. Each stroke
// plays the sabre's sound while sound is on.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class SaberEffect final : public engine::Component {
public:
    engine::Ref<engine::GameObject> blade;
    /// x scale of the fully drawn blade.
    float bladeMaxLength = 2;
    /// Strokes out and back per burst.
    int flashCount = 10;
    /// One stroke (out or back), game seconds.
    float flashSpeed = 0.05f;
    /// Rest between bursts, game seconds.
    float waitDuration = 4;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<SaberEffect>& t);

private:
    engine::Routine FlashLoop();
    engine::Routine AnimateBlade(float from, float to);
    void setLength(float length);
};

} // namespace game
