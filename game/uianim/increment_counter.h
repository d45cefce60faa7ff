#pragma once
// increment_counter: a number counting up in the label on its object, one a call of a timer every
// 0.0025 game seconds (at most once a frame) from the scene start, until it shows `coincount`.
// `coincount` is set in the scene, the count to reach; `bunny` is part of the record, unused.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}

namespace game {

class increment_counter : public engine::Component {
public:
    engine::Ref<engine::GameObject> bunny;
    /// The count to reach.
    int coincount = 0;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<increment_counter>& t);

private:
    void countUp();
    engine::RuntimeOnly<int> localcount_;
};

} // namespace game
