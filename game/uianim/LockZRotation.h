#pragma once
// LockZRotation: keeps the object upright — late in every frame its world rotation is 0, whatever
// its parents do.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LockZRotation : public engine::Component {
public:
    void onLateFrame() override { transform().setRotation(0); }

    static void describe(engine::TypeBuilder<LockZRotation>& t);
};

} // namespace game
