#pragma once
// Play_Zoom: the title's play button swells while held and freezes its label's swell meanwhile.
//
//   ZoomON()    scale (1.2, 1.2, 0), then the text_grow_Title on `playText` is switched off
//   ZoomOFF()   scale (1, 1, 0), then that text_grow_Title is switched on again (it resumes)

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}

namespace game {

class Play_Zoom : public engine::Component {
public:
    void ZoomON();
    void ZoomOFF();

    static void describe(engine::TypeBuilder<Play_Zoom>& t);

private:
    void setLabelPulse(bool on);
    /// The play label carrying a text_grow_Title.
    engine::Ref<engine::GameObject> playText_;
    ContentWarning missing_;
};

} // namespace game
