#pragma once
// rope: draws a line between two objects every frame (a winch rope, a hook cable).
//
//   createrope()   the line's two points and sorting order, from where the ends are now

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class rope final : public engine::Component {
public:
    /// Taken from its own object when the scene starts.
    engine::Ref<engine::LineRenderer> linerenderer;
    engine::Ref<engine::GameObject> initialpoint;
    engine::Ref<engine::GameObject> finalpoint;
    /// Draw at sorting order -4 (else at `order`).
    bool defaultorder = true;
    int order = -4;

    static constexpr int kDefaultOrder = -4;

    void onSecondPass() override;
    void onFrame() override;
    void createrope();

    static void describe(engine::TypeBuilder<rope>& t);
};

} // namespace game
