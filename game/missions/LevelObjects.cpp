/*
 * Judges, on each trigger event of a movable object, whether it covers an outline or lies inside a
 * zone, and keeps one result per overlapping collider. Enter and stay both go through judge, which
 * updates the collider's entry, while exit removes it; each path ends in refreshFlags, which
 * derives arranged and moved from the whole list. Outlines and zones carry the same component but
 * stop in partner, so their own flags are not written here.
 */
#include "game/missions/LevelObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace game {

void LevelObjects::describe(engine::TypeBuilder<LevelObjects>& t) {
    t.field("levelObject", &LevelObjects::levelObject)
        .field("levelObjectType", &LevelObjects::levelObjectType)
        .field("jointConnected", &LevelObjects::jointConnected)
        .field("arranged", &LevelObjects::arranged)
        .field("moved", &LevelObjects::moved);
}

namespace {

constexpr engine::Color kCoveredOutline{0, 0.9137255f, 0.043137256f, 0.9f};

bool boxContains(const engine::Bounds2D& outer, const engine::Bounds2D& inner) {
    // Two opposite corners are enough, since both boxes are axis-aligned.
    return outer.contains(inner.max()) && outer.contains(inner.min());
}

} // namespace

void LevelObjects::SetColorGreenShadowArrangeObj(engine::GameObject& obj, bool changeColor) {
    if (engine::Component* looper = obj.getComponent("TransparencyLooper")) looper->setEnabled(!changeColor);
    auto* sprite = obj.getComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // White keeps the alpha the sprite has at that moment; green brings its own, 0.9.
    sprite->color = changeColor ? kCoveredOutline : engine::Color{1, 1, 1, sprite->color.a};
}

LevelObjects* LevelObjects::partner(engine::Collider2D& other) const {
    if (levelObjectType != LevelObjectType::actuallevelObject) return nullptr;
    auto* marker = other.gameObject().getComponent<LevelObjects>();
    if (!marker) return nullptr;
    // Outlines count only for the same kind, zones for every kind: a Mine pairs with a Mine
    // outline and with a zone, but not with a Hay outline.
    if (marker->levelObjectType == LevelObjectType::levelObjectShadow && marker->levelObject == levelObject) return marker;
    if (marker->levelObjectType == LevelObjectType::fillObject) return marker;
    return nullptr;
}

void LevelObjects::judge(engine::Collider2D& other) {
    LevelObjects* marker = partner(other);
    auto* own = gameObject().getComponent<engine::Collider2D>();
    if (!marker || !own) return;
    const bool outline = marker->levelObjectType == LevelObjectType::levelObjectShadow;
    // An object covers its outline when its box holds the outline's; it is in a zone when the
    // zone's box holds its own.
    const bool met = outline ? boxContains(own->bounds(), other.bounds()) : boxContains(other.bounds(), own->bounds());
    if (outline) SetColorGreenShadowArrangeObj(other.gameObject(), met);
    auto& list = *overlaps_;
    // Stay events repeat for the same collider, so its entry is updated in place; adding one each
    // time would leave old results beside the new one.
    auto it = std::find_if(list.begin(), list.end(), [&](const Overlap& o) { return o.collider == &other; });
    if (it == list.end()) list.push_back({engine::Ref<engine::Collider2D>(other), outline, met});
    else it->met = met;
    refreshFlags();
}

void LevelObjects::refreshFlags() {
    auto& list = *overlaps_;
    // A Ref to a destroyed collider reads as null. Such entries go first, or a covered outline
    // that no longer exists would keep arranged set.
    std::erase_if(list, [](const Overlap& o) { return !o.collider; });
    arranged = std::any_of(list.begin(), list.end(), [](const Overlap& o) { return o.outline && o.met; });
    moved = std::any_of(list.begin(), list.end(), [](const Overlap& o) { return !o.outline && o.met; });
}

void LevelObjects::onTriggerEnter(engine::Collider2D& other) { judge(other); }

void LevelObjects::onTriggerStay(engine::Collider2D& other) { judge(other); }

void LevelObjects::onTriggerExit(engine::Collider2D& other) {
    LevelObjects* marker = partner(other);
    if (!marker) return;
    if (marker->levelObjectType == LevelObjectType::levelObjectShadow) SetColorGreenShadowArrangeObj(other.gameObject(), false);
    // The entry is dropped before refreshFlags, so the overlap just left no longer counts.
    std::erase_if(*overlaps_, [&](const Overlap& o) { return o.collider == &other; });
    refreshFlags();
}

} // namespace game
