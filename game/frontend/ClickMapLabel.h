#pragma once
// ClickMapLabel: the world map's tap handler, beside Map on the camera object. A press on a label
// (found by a point query on 2D colliders; it counts when the object carries a WorldLabel) shows
// it larger; the release taps it: a world label zooms into its world, an open level's label
// launches the level. A drag that moved the camera and ends more than `clickThreshold` pixels from
// its press is no tap.
//
// The launch: fade to black, the menu music ends, the loading screen shows the world's name, the
// level number and a bar that fills over `loadingtime` seconds, then the level's scene loads. One
// launch at a time; a level without a scene (the scene manager logs why) brings the map back.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/frontend/SceneSwitch.h"

#include <string>

namespace engine {
class Animator;
class Image;
template <class T> class TypeBuilder;
}

namespace game {

class Map;

class ClickMapLabel final : public engine::Component {
public:
    engine::Ref<engine::GameObject> countryside, jungle, mines, volcano, desert, outback, snow;
    float clickThreshold = 15; ///< screen pixels
    engine::Vec2 startMousePosition;
    engine::Ref<Map> map;
    engine::Ref<engine::GameObject> pressedTransform;

    engine::Ref<engine::GameObject> LoadingBarObj;
    engine::Ref<engine::Image> LoadingBarImg;
    float loadingtime = 2; ///< seconds the bar fills before the level loads
    engine::Ref<engine::Animator> myanimator;
    float timeincrement = 0;

    void Incrementloading();
    void SetLoadingBarValues(const std::string& level);
    /// True while a launch runs.
    bool launching() const { return launch_.running(); }

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<ClickMapLabel>& t);

private:
    /// The label under a screen point, or null.
    engine::GameObject* labelAt(engine::Vec2 screen) const;
    /// True when the release ended a drag (the press step is skipped then).
    bool release();
    void press();
    void tap(engine::GameObject& label);
    engine::Routine StartScreenClosure(std::string levelNumber);
    engine::Routine LoadYourAsyncScene(std::string SceneTobeLoaded);
    SceneSwitch launch_;
    engine::RoutineHandle filling_;
};

} // namespace game
