#pragma once
// concreteAllignment: the concrete goal object (Mission_Control::ConcreteFillObj). The goal is
// met once the floor has reached the top mark of its child "Concrete_MaxLimit".

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class concreteAllignment final : public engine::Component {
public:
    bool concreteRisen = false;

    bool CheckconcreteRisen() const;

    void onFrame() override;

    static void describe(engine::TypeBuilder<concreteAllignment>& t);
};

} // namespace game
