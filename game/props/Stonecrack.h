#pragma once
// Stonecrack: a stone that the wrecking ball ("WrekkingBall", striking faster than
// `impactvelocity` in x or y) or the running jackhammer of the active vehicle (every twelfth hit)
// cracks, one more crack overlay per crack, and that crumbles once no crack is left to show: its
// child "DestroySmoke" is switched on and the stone goes when that dust has played.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/CollisionListener.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class Stonecrack final : public engine::Component, public engine::CollisionListener {
public:
    /// Crack overlays, inactive at start.
    std::vector<engine::Ref<engine::GameObject>> crackObj;
    /// The dust puff at each hit.
    engine::TemplateRef smallSmoke;
    /// Relative speed, world units per second, in x or in y, above which the wrecking ball cracks.
    float impactvelocity = 2;
    int crackCount = 0;
    int jackhammerCount = 0;

    /// Jackhammer hits per crack.
    static constexpr int hitsPerCrack = 12;

    void onSecondPass() override;
    void onCollisionEnter(const engine::Collision2D& c) override;
    void ActivateRandomCrackOrDestroy();
    engine::Routine DestroySequence();

    static void describe(engine::TypeBuilder<Stonecrack>& t);

private:
    /// Pulse, knock and puff at the contact.
    void strike(const engine::Collision2D& c);
};

} // namespace game
