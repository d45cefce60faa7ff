/*
 * Turns mouse presses and releases into label taps, and a tap on an open level's label into a
 * launch. press() and release() share the start position and the enlarged label. tap() starts
 * StartScreenClosure(), which hands over to LoadYourAsyncScene(); launch_ is begun before the
 * first routine and asked about the outcome in the second.
 */
#include "game/frontend/ClickMapLabel.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/Load_Level_Maps.h"
#include "game/frontend/Map.h"
#include "game/level/CurrentLevel.h"
#include "game/level/Haptic.h"

namespace game {

using engine::Vec3;

// startTimer() names Incrementloading by string, so the op's name here must match that string
// exactly.
void ClickMapLabel::describe(engine::TypeBuilder<ClickMapLabel>& t) {
    t.field("countryside", &ClickMapLabel::countryside)
        .field("jungle", &ClickMapLabel::jungle)
        .field("mines", &ClickMapLabel::mines)
        .field("volcano", &ClickMapLabel::volcano)
        .field("desert", &ClickMapLabel::desert)
        .field("outback", &ClickMapLabel::outback)
        .field("snow", &ClickMapLabel::snow)
        .field("clickThreshold", &ClickMapLabel::clickThreshold)
        .field("LoadingBarObj", &ClickMapLabel::LoadingBarObj)
        .field("LoadingBarImg", &ClickMapLabel::LoadingBarImg)
        .field("loadingtime", &ClickMapLabel::loadingtime)
        .op("Incrementloading", &ClickMapLabel::Incrementloading);
}

void ClickMapLabel::onSecondPass() {
    map = gameObject().getComponent<Map>();
    if (engine::GameObject* black = engine::world().find("Canvas/Black")) myanimator = black->getComponent<engine::Animator>();
}

engine::GameObject* ClickMapLabel::labelAt(engine::Vec2 screen) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const Vec3 p = camera->screenToWorldPoint({screen.x, screen.y, 0});
    engine::Collider2D* hit = engine::Physics2D::overlapPoint({p.x, p.y});
    // The query yields one collider, so an object without a WorldLabel that is returned for the
    // point means no label, even if one lies there too.
    if (!hit || !hit->gameObject().getComponent<engine::WorldLabel>()) return nullptr;
    return &hit->gameObject();
}

void ClickMapLabel::onFrame() {
    const engine::Input& in = engine::input();
    // The release is handled first, so when both edges fall in one frame the old press is finished
    // before a new one overwrites its start position.
    if (in.mouseButtonUp(0) && release()) return;
    if (in.mouseButtonDown(0)) press();
}

bool ClickMapLabel::release() {
    const engine::Vec2 now = engine::input().mousePosition();
    if (map) {
        // The flag is read and cleared on every release, so one drag cannot turn a later tap into
        // a drag.
        const bool panned = map->isPanning;
        map->isPanning = false;
        // Both conditions are needed: with a threshold of 15, a pan that ends 10 pixels from its
        // press is still a tap, and one that ends 20 away is not.
        if (panned && engine::Vec2::distance(startMousePosition, now) > clickThreshold) {
            // A drag never reaches tap(), so the scale that press() enlarged is put back here.
            if (pressedTransform) pressedTransform->transform().setLocalScale({1, 1, 0});
            pressedTransform.reset();
            return true;
        }
    }
    if (engine::GameObject* label = labelAt(now)) tap(*label);
    pressedTransform.reset();
    return false;
}

void ClickMapLabel::tap(engine::GameObject& label) {
    hapticPulse(platform::HapticKind::Selection);
    // The order is that of Map's world indices, not of the fields: w goes straight to zoomInto()
    // and worldLabel(), so a tap on the jungle label zooms into world 2.
    const engine::Ref<engine::GameObject>* worlds[Map::kWorlds] = {&countryside, &outback, &jungle, &mines,
                                                                    &volcano, &desert, &snow};
    for (int w = 0; w < Map::kWorlds; ++w) {
        if (worlds[w]->get() != &label || !map) continue;
        map->zoomInto(w);
        if (engine::GameObject* mapLabel = map->worldLabel(w)) mapLabel->transform().setLocalScale({1, 1, 0});
    }
    // A level's label hangs under an object that carries Load_Level_Maps and is named by its level
    // number; other labels end here.
    engine::GameObject* node = label.parent();
    if (!node || !node->getComponent<Load_Level_Maps>()) return;
    label.transform().setLocalScale({1, 1, 0});
    const std::optional<int> level = parseLevelNumber(node->name());
    // begin() stands last so that only an open level claims the launch: level 5 with a stored
    // count of 4 stops before it.
    if (level && *level <= engine::prefs().getInt("level_activeCount_memory") && launch_.begin())
        startRoutine(StartScreenClosure(node->name()));
}

void ClickMapLabel::press() {
    // Recorded even when no label is hit, because release() measures every drag from this point.
    startMousePosition = engine::input().mousePosition();
    engine::GameObject* label = labelAt(startMousePosition);
    if (!label) return;
    pressedTransform = label;
    if (map)
        for (int w = 0; w < Map::kWorlds; ++w)
            if (map->worldLabel(w) == label) label->transform().setLocalScale({1.1f, 1.1f, 0});
    if (label->parent() && label->parent()->getComponent<Load_Level_Maps>())
        label->transform().setLocalScale({1.5f, 1.5f, 0});
}

// ---- the launch ----

engine::Routine ClickMapLabel::StartScreenClosure(std::string levelNumber) {
    SceneSwitch::fadeOut(myanimator.get());
    co_await engine::seconds(0.5);
    if (engine::GameObject* music = engine::world().find("loadedMusic")) engine::world().destroy(music);
    // The name is passed by value because each routine still needs its own copy after it has been
    // suspended.
    startRoutine(LoadYourAsyncScene(std::move(levelNumber)));
}

engine::Routine ClickMapLabel::LoadYourAsyncScene(std::string SceneTobeLoaded) {
    co_await engine::seconds(0.5);
    if (engine::GameObject* black = engine::world().find("Canvas/Black")) engine::world().destroy(black);
    // One tick adds 0.01, so a hundred ticks fill the bar: a loadingtime of 2 gives one every 0.02
    // seconds. The handle is kept so that a failed load can stop the timer.
    filling_ = startTimer("Incrementloading", 0, loadingtime / 100);
    SetLoadingBarValues(SceneTobeLoaded);
    if (LoadingBarObj) LoadingBarObj->setActive(true);
    co_await engine::seconds(loadingtime);
    launch_.load(SceneTobeLoaded);
    while (launch_.loading()) co_await engine::nextFrame();
    // A launch that did not fail ends here with the loading screen still up.
    if (!launch_.failed()) co_return;
    // The level cannot be played (the scene manager has said why): back to the map, ready for
    // another tap, instead of a loading bar that never ends.
    filling_.stop();
    // Incrementloading() adds to this value, so without the reset the next launch's bar would
    // start where this one stopped.
    timeincrement = 0;
    if (LoadingBarImg) LoadingBarImg->setFillAmount(0);
    if (LoadingBarObj) LoadingBarObj->setActive(false);
}

void ClickMapLabel::Incrementloading() {
    timeincrement += 0.01f;
    if (LoadingBarImg) LoadingBarImg->setFillAmount(timeincrement);
}

void ClickMapLabel::SetLoadingBarValues(const std::string& level) {
    if (!LoadingBarObj) return;
    // A missing child, or one without a Label, is passed over, so a loading screen may lack either
    // text.
    auto setText = [&](const char* child, const std::string& text) {
        engine::GameObject* object = LoadingBarObj->find(child);
        if (auto* label = object ? object->getComponent<engine::Label>() : nullptr) label->text = text;
    };
    setText("SubText", level);
    const std::optional<int> n = parseLevelNumber(level);
    // The title comes from the map's own label for the level's world; without a map or a readable
    // number it keeps its present text.
    engine::GameObject* worldLabel = n && map ? map->worldLabel(Map::worldOf(*n)) : nullptr;
    if (auto* name = worldLabel ? worldLabel->getComponent<engine::WorldLabel>() : nullptr) setText("Title Text", name->text);
}

} // namespace game
