/*
 * Drives the world map's camera and the things that appear with it. The first pass measures the
 * picture and derives the camera sizes; the second starts the opening zoom. After that zoomInto
 * and ExitFunc set targets and flags (`startZoom`, `stopZoom`), and onLateFrame moves the camera
 * by them. onFrame compares the camera size with `targetZoom` to show or hide level nodes, and
 * `worldsActivated` tells whether the back key may leave for the title.
 */
#include "game/frontend/Map.h"

#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frontend/MenuMusic.h"
#include "game/level/Haptic.h"
#include "game/uianim/LevelButtonGrow.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

struct Map::World {
    engine::Ref<engine::GameObject> Map::*label;
    engine::Ref<engine::GameObject> Map::*levels;
    float Map::*zoom;
    engine::Ref<engine::GameObject> Map::*marker;
};

// The row index is the world number that worldOf returns and the zoom buttons pass, so rows must
// stay in game order.
const std::array<Map::World, Map::kWorlds> Map::kWorldTable = {{
    {&Map::countryside, &Map::countrysideLevels, &Map::countrysideZoom, &Map::countrysideZoomMarker},
    {&Map::outback, &Map::outbackLevels, &Map::outbackZoom, &Map::outbackZoomMarker},
    {&Map::jungle, &Map::jungleLevels, &Map::jungleZoom, &Map::jungleZoomMarker},
    {&Map::mines, &Map::minesLevels, &Map::minesZoom, &Map::minesZoomMarker},
    {&Map::volcano, &Map::volcanoLevels, &Map::volcanoZoom, &Map::volcanoZoomMarker},
    {&Map::desert, &Map::desertLevels, &Map::desertZoom, &Map::desertZoomMarker},
    {&Map::snow, &Map::snowLevels, &Map::snowZoom, &Map::snowZoomMarker},
}};

void Map::describe(engine::TypeBuilder<Map>& t) {
    t.field("cam", &Map::cam)
        .field("zoomStep", &Map::zoomStep)
        .field("mapRenderer", &Map::mapRenderer)
        .field("black", &Map::black)
        .field("countrysideZoom", &Map::countrysideZoom)
        .field("outbackZoom", &Map::outbackZoom)
        .field("jungleZoom", &Map::jungleZoom)
        .field("minesZoom", &Map::minesZoom)
        .field("volcanoZoom", &Map::volcanoZoom)
        .field("desertZoom", &Map::desertZoom)
        .field("snowZoom", &Map::snowZoom)
        .field("countrysideZoomMarker", &Map::countrysideZoomMarker)
        .field("outbackZoomMarker", &Map::outbackZoomMarker)
        .field("jungleZoomMarker", &Map::jungleZoomMarker)
        .field("minesZoomMarker", &Map::minesZoomMarker)
        .field("volcanoZoomMarker", &Map::volcanoZoomMarker)
        .field("desertZoomMarker", &Map::desertZoomMarker)
        .field("snowZoomMarker", &Map::snowZoomMarker)
        .field("countryside", &Map::countryside)
        .field("outback", &Map::outback)
        .field("jungle", &Map::jungle)
        .field("mines", &Map::mines)
        .field("volcano", &Map::volcano)
        .field("desert", &Map::desert)
        .field("snow", &Map::snow)
        .field("countrysideLevels", &Map::countrysideLevels)
        .field("outbackLevels", &Map::outbackLevels)
        .field("jungleLevels", &Map::jungleLevels)
        .field("minesLevels", &Map::minesLevels)
        .field("volcanoLevels", &Map::volcanoLevels)
        .field("desertLevels", &Map::desertLevels)
        .field("snowLevels", &Map::snowLevels)
        .op("CountrysideZoom", &Map::CountrysideZoom)
        .op("OutbackZoom", &Map::OutbackZoom)
        .op("JungleZoom", &Map::JungleZoom)
        .op("MinesZoom", &Map::MinesZoom)
        .op("VolcanoZoom", &Map::VolcanoZoom)
        .op("DesertZoom", &Map::DesertZoom)
        .op("SnowZoom", &Map::SnowZoom)
        .op("ExitFunc", &Map::ExitFunc)
        .op("ActivateAllWorlds", &Map::ActivateAllWorlds)
        .op("DeActivateAllWorlds", &Map::DeActivateAllWorlds)
        .op("ShowLevels", &Map::ShowLevels)
        .op("HideLevels", &Map::HideLevels);
}

// Levels count from 1, hence v - 1: 15 gives world 0, 16 gives 15 / 15 = 1, 105 gives 104 / 15 =
// 6. Zero and negative values fall to world 0.
int Map::worldOf(int v) {
    if (v > kWorlds * kLevelsPerWorld) return -1;
    if (v <= kLevelsPerWorld) return 0;
    return (v - 1) / kLevelsPerWorld;
}

// Null for a number out of range, so worldOf's -1 can be passed straight in.
engine::GameObject* Map::worldLabel(int world) const {
    if (world < 0 || world >= kWorlds) return nullptr;
    return (this->*kWorldTable[world].label).get();
}

// ---- start ----

void Map::onFirstPass() {
    engine::Audio::setPaused(false);
    if (black) myanimator = black->getComponent<engine::Animator>();
    if (mapRenderer) {
        const Vec3 p = mapRenderer->transform().position();
        const Vec3 size = mapRenderer->bounds().size();
        mapMinX = p.x - size.x / 2;
        mapMaxX = p.x + size.x / 2;
        mapMinY = p.y - size.y / 2;
        mapMaxY = p.y + size.y / 2;
    }
    if (cam) {
        // orthographicSize is half the view's height, and times the aspect half its width. With a
        // half-width of 20 and aspect 2, 11.5 would show 23, so the size becomes 20 / 2 - 0.7 =
        // 9.3, and the opening zoom stops at 7.8.
        const float a = cam->aspect();
        const float halfWidth = (mapMaxX - mapMinX) / 2;
        cam->orthographicSize = a * 11.5f > halfWidth ? halfWidth / a - 0.7f : 11.5f;
        defaultCamerazoom = cam->orthographicSize;
        initialCamerazoom = defaultCamerazoom - 1.5f;
    }
    // Both lookups come before keepOneMenuMusic, which renames or destroys the gameMusic object.
    backgroundmusic = engine::world().find("gameMusic");
    loadedbackgroundmusic = engine::world().find("loadedMusic");
    keepOneMenuMusic();
}

void Map::onSecondPass() {
    engine::input().setMultiTouchEnabled(false);
    engine::clock().setTargetFrameRate(60);
    initialZoom = true;
    BlinkingLevelSelector();
    HandleWorldLock();
    worldsActivated = true;
}

void Map::BlinkingLevelSelector() {
    engine::GameObject* label = worldLabel(worldOf(engine::prefs().getInt("level_activeCount_memory")));
    if (engine::Component* pulse = label ? label->getComponent("text_grow_World") : nullptr) pulse->setEnabled(true);
}

// Level 20 is in world 1, so worlds 0 and 1 lose their lock picture; the lock object itself stays
// active.
void Map::HandleWorldLock() {
    const int open = worldOf(engine::prefs().getInt("level_activeCount_memory"));
    for (int w = 0; w <= open; ++w) {
        engine::GameObject* lock = worldLabel(w) ? worldLabel(w)->find("World_Lock") : nullptr;
        if (auto* sprite = lock ? lock->getComponent<engine::SpriteRenderer>() : nullptr) sprite->setEnabled(false);
    }
}

// ---- every frame ----

void Map::onFrame() {
    if (cam) {
        // Between 0.01 and 2 nothing changes, so the nodes don't flicker: with a target of 5 they
        // grow in at 5 and go once the size passes 7.
        const float gap = std::fabs(cam->orthographicSize - targetZoom);
        if (gap < 0.01f) ShowLevels();
        else if (gap > 2) HideLevels();
    }
    if (engine::input().backKeyDown()) ExitFunc();
}

void Map::ShowLevels() {
    if (levelsShown) return;
    levelsShown = true;
    for (const World& w : kWorldTable)
        if (engine::GameObject* levels = (this->*w.levels).get())
            for (const auto& node : levels->children())
                if (auto* grow = node->getComponent<LevelButtonGrow>()) grow->ShowItem();
}

void Map::HideLevels() {
    if (!levelsShown) return;
    levelsShown = false;
    for (const World& w : kWorldTable)
        if (engine::GameObject* levels = (this->*w.levels).get())
            for (const auto& node : levels->children())
                if (auto* grow = node->getComponent<LevelButtonGrow>()) grow->HideItem();
}

void Map::setWorldsActive(bool active) {
    worldsActivated = active;
    for (int w = 0; w < kWorlds; ++w)
        if (engine::GameObject* label = worldLabel(w)) label->setActive(active);
}

void Map::ActivateAllWorlds() { setWorldsActive(true); }
void Map::DeActivateAllWorlds() { setWorldsActive(false); }

// `targetZoom` changes at once, the camera later: ZoomIn waits until the opening zoom has ended.
void Map::zoomInto(int world) {
    if (world < 0 || world >= kWorlds) return;
    targetZoom = this->*kWorldTable[world].zoom;
    targetZoomTransform = this->*kWorldTable[world].marker;
    DeActivateAllWorlds();
    startZoom = true;
}

// ---- camera, late in the frame ----

void Map::onLateFrame() {
    if (!cam) return;
    // The pan goes first, since the zoom steps smooth from the position it leaves.
    PanCamera();
    ZoomIn();
    ZoomOut();
    InitialZoomIn();
}

Vec3 Map::ClampCamera(Vec3 t) const {
    if (!cam) return t;
    // Keeps the view's edges, not just its centre, inside the picture: with x from -20 to 20, size
    // 5 and aspect 2, the centre stays within -10..10. The given z is ignored for the camera's
    // own.
    const float s = cam->orthographicSize, a = cam->aspect();
    // The lower edge wins when the view is wider than the map.
    auto clampLowFirst = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    return {clampLowFirst(t.x, mapMinX + s * a, mapMaxX - s * a), clampLowFirst(t.y, mapMinY + s, mapMaxY - s),
            cam->transform().position().z};
}

void Map::PanCamera() {
    const engine::Input& in = engine::input();
    auto pointerInWorld = [&] {
        const engine::Vec2 m = in.mousePosition();
        return cam->screenToWorldPoint({m.x, m.y, 0});
    };
    if (in.mouseButtonDown(0)) {
        dragOrigin = pointerInWorld();
        dragOrigin.z = cam->transform().position().z;
        isPanning = false;
    }
    if (!in.mouseButtonHeld(0) && !in.mouseButtonDown(0)) return;
    const Vec3 p = pointerInWorld();
    // Moving the camera by this difference brings the grabbed point back under the pointer, so a
    // resting pointer gives about zero next frame. Shifts up to 0.01 units are ignored.
    const float dx = dragOrigin.x - p.x, dy = dragOrigin.y - p.y;
    if (dx * dx + dy * dy > 0.0001f) {
        cam->transform().setPosition(ClampCamera(cam->transform().position() + Vec3{dx, dy, 0}));
        isPanning = true;
    }
}

// Critically damped smoothing towards `goal` with the shared velocity over a smoothing time of
// five frames; it never overshoots.
Vec3 Map::smoothTowards(Vec3 goal) {
    const float dt = engine::clock().deltaTime();
    const Vec3 current = cam->transform().position();
    // The floor avoids a division by zero when dt is 0; the camera then stays put. Otherwise x is
    // 2 / 5 = 0.4 and k about 0.67, so the first step from rest leaves 1.4 * 0.67, about 94%, of
    // the distance.
    const float T = std::max(5 * dt, 0.0001f);
    const float omega = 2 / T, x = omega * dt;
    const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 c = current - goal;
    const Vec3 m = (velocity + c * omega) * dt;
    velocity = (velocity - m * omega) * k;
    Vec3 result = goal + (c + m) * k;
    const Vec3 toGoal = goal - current, past = result - goal;
    // A positive product means the step went past the goal; it lands there instead and drops the
    // speed.
    if (toGoal.x * past.x + toGoal.y * past.y + toGoal.z * past.z > 0) {
        result = goal;
        velocity = {};
    }
    return result;
}

void Map::ZoomIn() {
    const float dt = engine::clock().deltaTime();
    if (startZoom && !initialZoom) {
        // The max stops exactly at `targetZoom`, which lets the test below end the zoom: from 7.8
        // to 5 at 4 per second takes 0.7 seconds. Centring ends with it.
        cam->orthographicSize = std::max(targetZoom, std::min(cam->orthographicSize - zoomStep * dt, defaultCamerazoom));
        const Vec3 centre = targetZoomTransform ? targetZoomTransform->transform().position() : Vec3{};
        cam->transform().setPosition(smoothTowards(ClampCamera(centre)));
    }
    if (std::fabs(cam->orthographicSize - targetZoom) < 0.01f) startZoom = false;
}

void Map::ZoomOut() {
    if (!stopZoom) return;
    const float dt = engine::clock().deltaTime();
    cam->orthographicSize = std::max(targetZoom, std::min(cam->orthographicSize + 3 * zoomStep * dt, defaultCamerazoom));
    // The growing view would reach past the picture near an edge, so the position is clamped again
    // at each new size.
    cam->transform().setPosition(ClampCamera(cam->transform().position()));
    // The glide to the middle starts near full size; labels return within 0.1 units of (0, 0,
    // -10). ClampCamera keeps z, so the camera must already stand near -10.
    if (std::fabs(cam->orthographicSize - defaultCamerazoom) < 0.1f) {
        cam->transform().setPosition(smoothTowards(ClampCamera({})));
        const Vec3 d = cam->transform().position() - Vec3{0, 0, -10};
        if (d.x * d.x + d.y * d.y + d.z * d.z < 0.01f) {
            stopZoom = false;
            ActivateAllWorlds();
        }
    }
}

void Map::InitialZoomIn() {
    const float dt = engine::clock().deltaTime();
    if (initialZoom) {
        // A fifth of the normal speed: at the default step of 4 the size falls 0.8 per second, so
        // 1.5 takes about 1.9 seconds.
        cam->orthographicSize =
            std::max(initialCamerazoom, std::min(cam->orthographicSize - 0.2f * zoomStep * dt, defaultCamerazoom));
        cam->transform().setPosition(smoothTowards(ClampCamera({0, 0, -10})));
    }
    if (std::fabs(cam->orthographicSize - initialCamerazoom) < 0.01f) initialZoom = false;
}

// ---- back ----

void Map::ExitFunc() {
    hapticPulse(platform::HapticKind::Selection);
    // Zooms out only from a camera at rest on a world; `targetZoom` is 0 until one is picked.
    if (!startZoom && !stopZoom && cam && std::fabs(cam->orthographicSize - targetZoom) < 0.1f) stopZoom = true;
    // The labels are off while zoomed in, so one press can't also leave; begin() refuses a second
    // press while a switch runs.
    if (worldsActivated && leaving_.begin()) startRoutine(leaving_.fadeOutAndLoad(myanimator, "Title"));
}

} // namespace game
