#pragma once
// Map: the world map's controller, on the map scene's camera object. It fits the camera to the
// map picture, pans by drag with the view kept inside the picture, eases in at the opening, zooms
// into a world (its level nodes grow in when the zoom arrives) and back out, highlights the world
// of the highest open level, hides the locks of the open worlds, keeps one menu music object, and
// on the back key zooms out or, on the whole map, returns to "Title".
//
// Worlds in game order (levels 1-15, 16-30, ... 91-105): countryside, outback, jungle, mines,
// volcano, desert, snow. All motion runs on game time.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/frontend/SceneSwitch.h"

#include <array>

namespace engine {
class Animator;
class Camera;
class SpriteRenderer;
template <class T> class TypeBuilder;
}

namespace game {

class Map final : public engine::Component {
public:
    static constexpr int kWorlds = 7;
    static constexpr int kLevelsPerWorld = 15;
    /// The world (0 countryside .. 6 snow) that level `v` belongs to; -1 above the last level.
    static int worldOf(int v);

    engine::Ref<engine::Camera> cam;
    float zoomStep = 4;             ///< camera size units per second
    float defaultCamerazoom = 0;    ///< the fitted whole-map size
    float initialCamerazoom = 0;    ///< where the opening zoom stops
    engine::Vec3 dragOrigin;
    engine::Ref<engine::SpriteRenderer> mapRenderer;
    float mapMinX = 0, mapMaxX = 0, mapMinY = 0, mapMaxY = 0;
    engine::Ref<engine::GameObject> black;
    float countrysideZoom = 5, outbackZoom = 5, jungleZoom = 5, minesZoom = 5, volcanoZoom = 5, desertZoom = 5,
          snowZoom = 5;
    engine::Ref<engine::GameObject> countrysideZoomMarker, outbackZoomMarker, jungleZoomMarker, minesZoomMarker,
        volcanoZoomMarker, desertZoomMarker, snowZoomMarker;
    float targetZoom = 0;
    engine::Ref<engine::GameObject> targetZoomTransform;
    bool startZoom = false;
    bool stopZoom = false;
    bool initialZoom = false;
    engine::Ref<engine::GameObject> countryside, outback, jungle, mines, volcano, desert, snow;
    engine::Ref<engine::GameObject> countrysideLevels, outbackLevels, jungleLevels, minesLevels, volcanoLevels,
        desertLevels, snowLevels;
    engine::Vec3 velocity;
    bool levelsShown = false;
    engine::Ref<engine::Animator> myanimator;
    bool worldsActivated = false;
    engine::Ref<engine::GameObject> backgroundmusic, loadedbackgroundmusic;
    bool isPanning = false;

    void CountrysideZoom() { zoomInto(0); }
    void OutbackZoom() { zoomInto(1); }
    void JungleZoom() { zoomInto(2); }
    void MinesZoom() { zoomInto(3); }
    void VolcanoZoom() { zoomInto(4); }
    void DesertZoom() { zoomInto(5); }
    void SnowZoom() { zoomInto(6); }
    /// The four steps of a world's zoom: its size and centre, the labels away, the zoom-in on.
    void zoomInto(int world);
    /// The label of world 0..6.
    engine::GameObject* worldLabel(int world) const;

    void ZoomIn();
    void ZoomOut();
    void InitialZoomIn();
    void ExitFunc();
    void ActivateAllWorlds();
    void DeActivateAllWorlds();
    void ShowLevels();
    void HideLevels();
    engine::Vec3 ClampCamera(engine::Vec3 targetPosition) const;

    void onFirstPass() override;
    void onSecondPass() override;
    void onFrame() override;
    void onLateFrame() override;

    static void describe(engine::TypeBuilder<Map>& t);

private:
    struct World;
    static const std::array<World, kWorlds> kWorldTable;
    void PanCamera();
    void BlinkingLevelSelector();
    void HandleWorldLock();
    void setWorldsActive(bool active);
    engine::Vec3 smoothTowards(engine::Vec3 goal);
    SceneSwitch leaving_;
};

} // namespace game
