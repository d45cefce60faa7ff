#pragma once
// UIImageFillLoop: fills `fillImage` from empty to full over `fillDuration` game seconds, holds it
// full for `pauseDuration`, empties it at once and starts again. Nothing happens without an image;
// a duration of 0 fills at once (and is said once).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}

namespace game {

class UIImageFillLoop : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    /// Seconds from empty to full.
    float fillDuration = 2;
    /// Seconds full before it empties.
    float pauseDuration = 0.5f;

    void onFrame() override;

    static void describe(engine::TypeBuilder<UIImageFillLoop>& t);

private:
    engine::Routine restart();
    bool isFilling_ = true;
    engine::RuntimeOnly<float> timer_;
    ContentWarning badContent_;
};

} // namespace game
