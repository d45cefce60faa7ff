#pragma once
// language_zoom: a language flag that swells while pressed — fixed scales, whatever the flag's
// authored scale (z is written as 0).
//
//   ZoomON()    (1.15, 1.15, 0), bound to the flag's press
//   ZoomOFF()   (1, 1, 0), bound to its release

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class language_zoom : public engine::Component {
public:
    void ZoomON();
    void ZoomOFF();

    static void describe(engine::TypeBuilder<language_zoom>& t);
};

} // namespace game
