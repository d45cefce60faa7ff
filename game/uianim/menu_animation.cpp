/*
 * Runs a three-phase scale animation as a small state machine in which the three phase flags say
 * what the next step does. Each step compares the live scale x with a bound and then adds to all
 * three axes, so the element may pass a bound by up to one step. Calling resetstate() rewinds the
 * flags but leaves the scale alone.
 */
#include "game/uianim/menu_animation.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"

namespace game {

void menu_animation::describe(engine::TypeBuilder<menu_animation>& t) {
    t.field("actualscale", &menu_animation::actualscale)
        .field("minscale", &menu_animation::minscale)
        .field("firstfactor", &menu_animation::firstfactor)
        .field("secondfactor", &menu_animation::secondfactor)
        .field("firstgrow", &menu_animation::firstgrow)
        .field("firstskrink", &menu_animation::firstskrink)
        .field("secondgrow", &menu_animation::secondgrow)
        .field("usestars", &menu_animation::usestars)
        .op("startanimation", &menu_animation::startanimation)
        .op("resetstate", &menu_animation::resetstate);
}

void menu_animation::addToScale(float d) {
    const engine::Vec3 s = transform().localScale();
    transform().setLocalScale({s.x + d, s.y + d, s.z + d});
}

void menu_animation::startanimation() {
    if (firstgrow) {
        if (transform().localScale().x < actualscale) addToScale(firstfactor);
        else {
            firstgrow = false;
            firstskrink = true;
        }
    } else if (firstskrink) {
        if (transform().localScale().x > minscale) addToScale(-secondfactor);
        else {
            firstskrink = false;
            secondgrow = true;
        }
    }
    // Tested apart from the chain above, so the step that ends the shrink also makes the first
    // step of the second growth, while the step that ends the first growth changes no scale.
    if (!secondgrow) return;
    if (transform().localScale().x < actualscale) return addToScale(firstfactor);
    // The last phase stays on, so this part runs again at each later step until resetstate(), and
    // a star hidden in the meantime is shown again.
    if (!usestars) return;
    if (engine::GameObject* star = engine::world().find("Canvas/Victory Window/star_1")) star->setActive(true);
    else missing_(*this, "the star 'Canvas/Victory Window/star_1'", "is not in the scene");
}

void menu_animation::resetstate() {
    secondgrow = false;
    firstgrow = true;
    firstskrink = false;
}

} // namespace game
