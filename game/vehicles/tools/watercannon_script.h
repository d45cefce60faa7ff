#pragma once
// watercannon_script: a water cannon on an object with a particle emitter. While `emmission` is
// on it sprays at 1000 particles a second and, ten times a second, drops a copy of the "water_drop"
// template at its mouth, removed once its (non-looping) emitter's cycle and particles are over.
// The scene sets `emmission`.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class watercannon_script final : public engine::Component {
public:
    bool emmission = false;
    /// Kept for the scenes that set it; the drop comes from the "water_drop" template.
    engine::Ref<engine::GameObject> Waterdroplet;

    static constexpr const char* kDropTemplate = "water_drop";
    static constexpr float kSprayRate = 1000;
    static constexpr int kSprayOrder = 6;
    static constexpr float kDropInterval = 0.1f;

    void onSecondPass() override;
    void onFrame() override;
    void createdrop();

    static void describe(engine::TypeBuilder<watercannon_script>& t);

private:
    bool dropMissing_ = false; // reported once at start; no drops then
};

} // namespace game
