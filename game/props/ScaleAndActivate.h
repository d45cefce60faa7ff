#pragma once
// ScaleAndActivate: debris pieces shown one by one, at the main object's place, as it shrinks: the
// first once it has lost `startReductionPercent` of its start scale, the last (and any left) at
// `catchAllScale`, the others evenly between.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ScaleAndActivate final : public engine::Component {
public:
    static constexpr float catchAllScale = 0.15f;

    /// The object whose shrinking is watched.
    engine::Ref<engine::GameObject> mainObject;
    /// The debris pieces, in the order in which they are shown.
    std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
    bool copyRotation = true;
    bool ignoreCollisionsWithMain = true;
    /// Pieces do not collide with objects of this tag (empty: none).
    std::string ignoreTag = "stonecrusherdrill";
    float minRandomScale = 0.05f;
    float maxRandomScale = 0.3f;
    /// Share by which the main object must shrink before the first piece is shown.
    float startReductionPercent = 0.05f;
    float initialScale = 0;
    int nextIndex = 0;

    void onSecondPass() override;
    void onFrame() override;
    void ActivateObject(engine::GameObject* obj, float mainScale);
    void IgnoreCollisions(engine::GameObject& a, engine::GameObject& b);
    /// The main-object scale at or below which piece `i` is shown.
    float threshold(size_t i) const;

    static void describe(engine::TypeBuilder<ScaleAndActivate>& t);
};

} // namespace game
