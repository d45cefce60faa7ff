#pragma once
// enemy_healthbar: a bar beside an enemy that shrinks with its health and follows it sideways.
// Its width is its starting x scale times the share of the starting health left; it takes the x
// of the object named "Enemy" beside it (under the bar's parent), with `usedualpos` shifted by
// `rightoffset` or `leftoffset` as `enemy` faces right or left.

#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Enemy;

class enemy_healthbar final : public engine::Component {
public:
    /// The enemy whose health and facing the bar shows.
    engine::Ref<engine::GameObject> enemy;
    bool usedualpos = false;
    /// Horizontal offsets from the enemy, world units, when it faces right / left.
    float rightoffset = 0;
    float leftoffset = 0;
    /// The enemy's health at scene start.
    float starthealth = 0;
    /// The bar's own x scale at scene start.
    float xscale = 1;
    float currenthealth = 0;
    float healthbarscale = 1;

    void Healthbarscale();

    void onSecondPass() override;
    void onFrame() override { Healthbarscale(); }

    static void describe(engine::TypeBuilder<enemy_healthbar>& t);

private:
    engine::CachedChildFind body_{"Enemy"}; // beside the bar, looked for every frame
    engine::KeptComponent<Enemy> enemy_;     // on `enemy`, read every frame
};

} // namespace game
