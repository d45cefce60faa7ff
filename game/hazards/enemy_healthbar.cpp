/*
 * Records the bar's width and the enemy's health once in onSecondPass, then resizes and moves the
 * bar from those baselines in every frame. Each width comes from the recorded xscale, not the
 * current one, so the shrinking does not compound from frame to frame. Health is read through
 * `enemy` but the position through body_, so either lookup can fail without the other.
 */
#include "game/hazards/enemy_healthbar.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "game/hazards/Enemy.h"

namespace game {

void enemy_healthbar::describe(engine::TypeBuilder<enemy_healthbar>& t) {
    t.field("enemy", &enemy_healthbar::enemy)
        .field("usedualpos", &enemy_healthbar::usedualpos)
        .field("rightoffset", &enemy_healthbar::rightoffset)
        .field("leftoffset", &enemy_healthbar::leftoffset)
        .field("starthealth", &enemy_healthbar::starthealth)
        .field("xscale", &enemy_healthbar::xscale)
        .field("currenthealth", &enemy_healthbar::currenthealth)
        .field("healthbarscale", &enemy_healthbar::healthbarscale)
        .op("Healthbarscale", &enemy_healthbar::Healthbarscale);
}

void enemy_healthbar::onSecondPass() {
    xscale = transform().localScale().x;
    if (const Enemy* e = enemy_.get(enemy.get())) starthealth = static_cast<float>(e->health);
    else engine::Log::error("enemy_healthbar on '" + gameObject().path() + "': enemy is not set to an object with Enemy; the bar stays full.");
}

void enemy_healthbar::Healthbarscale() {
    const Enemy* e = enemy_.get(enemy.get());
    if (!e) return;
    currenthealth = static_cast<float>(e->health);
    // An enemy that starts with no health shows an empty bar rather than a division by zero.
    healthbarscale = starthealth > 0 ? currenthealth / starthealth : 0;
    engine::Vec3 scale = transform().localScale();
    // With xscale 2, starthealth 50 and health 20 the share is 0.4 and the x scale becomes 0.8.
    scale.x = xscale * healthbarscale;
    transform().setLocalScale(scale);

    const engine::GameObject* parent = gameObject().parent();
    const engine::GameObject* body = parent ? body_.get(*parent) : nullptr;
    // The width is already set here, so a bar without an "Enemy" beside it still shrinks in place.
    if (!body) return;
    engine::Vec3 at = transform().position();
    at.x = body->transform().position().x;
    if (usedualpos) {
        const float facing = enemy->transform().localScale().x;
        // A zero x scale gives no side to choose, so the bar keeps its last position.
        if (facing == 0) return;
        at.x += facing > 0 ? rightoffset : leftoffset;
    }
    transform().setPosition(at);
}

} // namespace game
