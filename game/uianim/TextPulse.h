#pragma once
// TextPulse: what the swelling labels share — the font size of the label on the same object (a
// canvas Label, or a WorldLabel on the map) swells from `initialFontSize` to `finalFontSize` over
// `duration` game seconds and shrinks back, endlessly, standing still at time scale 0 and while
// disabled (it resumes where it stopped).
//
// A half turns when its progress reaches 1, with the size set to that half's end exactly, so
// sizes that single precision cannot reach by interpolation still turn. The frame in which a swell
// ends also makes the first shrink step; the frame in which a shrink ends makes no swell step.
//
//   pulsesNow()   a member's own gate, asked every frame (the map's level label pulses only on
//                 the highest open level)

#include "engine/core/Component.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class TextPulse : public engine::Component {
public:
    /// Seconds of one swell and of one shrink.
    float duration = 0;
    /// The small font size, canvas units per em.
    float initialFontSize = 0;
    /// The large font size.
    float finalFontSize = 0;

    void onFrame() override;

    template <class T> static void describePulse(engine::TypeBuilder<T>& t);

protected:
    virtual bool pulsesNow() { return true; }
    ContentWarning badContent_;

private:
    /// One half from `from` to `to`; true when it ended this step.
    bool half(float from, float to);
    /// The font size of the label on the object: a canvas Label or, on the map, a WorldLabel.
    float* fontSize();
    engine::RuntimeOnly<float> lerp_;
    engine::RuntimeOnly<bool> growdown_; // false: swelling (how every pulse starts)
};

template <class T>
void TextPulse::describePulse(engine::TypeBuilder<T>& t) {
    t.field("duration", static_cast<float T::*>(&TextPulse::duration))
        .field("initialFontSize", static_cast<float T::*>(&TextPulse::initialFontSize))
        .field("finalFontSize", static_cast<float T::*>(&TextPulse::finalFontSize));
}

} // namespace game
