#pragma once
// CameraAction: the level camera on "GameController". It follows the active vehicle's follow
// object with critically damped smoothing inside the level's bounds, lets the player pan by
// dragging (which suspends the follow until pan mode is switched off), zooms to each vehicle's
// camera size, and moves the far and near background layers by a share of the camera's movement.
//
//   onFirstPass   the start delay: after initCameraDelay game seconds the follow and the first zoom start
//   onSecondPass  the layers are placed for the authored camera height
//   onFrame       drag input (touch or mouse), unless the pause or an end window is up
//   onLateFrame   follow target by propulsion kind, follow, parallax
//   InitStartCameraZoom / StartCameraZoom   the level-start zoom and the zoom to a new vehicle
//   CameraPAN     pan mode on or off (a button)
//
// The follow runs on game time and closes a fixed share of the gap per frame; it stops for good
// once the failed window is up.

#include "engine/core/AnimationCurve.h"
#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
class Camera;
} // namespace engine

namespace game {

class screenAction;

class CameraAction final : public engine::Component {
public:
    /// The level camera object: moved by the follow, its camera's size set by the zoom.
    engine::Ref<engine::GameObject> CameraObject;
    /// The same camera: screen points to world points, moved by dragging.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> farground;
    engine::Ref<engine::GameObject> foreground;
    /// The active vehicle's follow object, chosen anew every late frame.
    engine::Ref<engine::GameObject> target;
    /// World units: bounds of the camera's y.
    float minHeight = 0, maxHeight = 0;
    /// World units: bounds of the camera's x.
    float minWidth = 0, maxWidth = 0;
    /// Share of the camera's movement the far layer follows.
    float farground_parallaxAmount = 0.9f;
    /// Share of the camera's movement the near layer follows.
    float foreground_parallaxAmount = 0.6f;
    /// Follow smoothing time, in frames: the camera closes the same share of the gap every frame.
    float cameraMoveSpeed = 0;
    /// World units per second: the follow smoothing's running velocity.
    engine::Vec3 velocity;
    /// World units: the camera's x and y at the end of the last late frame.
    engine::Vec2 lastPos;
    /// World units: the camera's movement since then.
    engine::Vec2 AmountToMove;
    /// World units: orthographic size the level-start zoom begins from.
    float CameraInitSize = 0;
    /// World units: orthographic size for a vehicle without a size of its own.
    float CameraDefaultSize = 0;
    /// Seconds of every zoom.
    float CameraActionTime = 0;
    /// Eases every zoom: progress 0..1 to a weight.
    engine::AnimationCurve slideCurve;
    /// The zoom routine now running.
    engine::RuntimeOnly<engine::RoutineHandle> cameraSwitchingCR;
    bool cameraSwitchingStatus = false;
    /// Pan mode: the player has dragged the camera and the follow waits.
    bool panAllowed = false;
    /// Shown while pan mode is on.
    engine::Ref<engine::GameObject> CameraFollowCross;
    bool allowCameraStartMoving = false;
    /// Seconds from scene start to the follow and the first zoom.
    float initCameraDelay = 0;
    /// World point where the current drag took hold (z 0).
    engine::Vec3 dragOrigin;
    bool canDragCamera = false;
    /// World units: the camera height the layers are authored for.
    float defaultYPositionCamera = 0.9f;
    /// World units: the camera height authored in the scene.
    float actualYPositionCamera = 0;
    int lastVehicleIndex = -1;

    void InitStartCameraZoom();
    void StartCameraZoom();
    void CameraPAN();

    void onFirstPass() override;
    void onSecondPass() override;
    void onFrame() override;
    void onLateFrame() override;

    static void describe(engine::TypeBuilder<CameraAction>& t);

private:
    engine::Routine InitialDelay();
    void FirstBackgroundMove();
    void HandleTouch();
    void HandleMouse();
    engine::Vec3 ClampCamera(float x, float y, float z) const;
    engine::Routine InitCameraActionMovement();
    engine::Routine CameraActionMovement();

    /// One zoom of the camera's orthographic size from `from` to `to`.
    engine::Routine Zoom(float from, float to);
    /// A press that may start a drag, unless it lands on the UI.
    void TakeHold(engine::Vec2 screenPoint, int fingerId);
    /// A held press moved: the first move past the threshold enters pan mode, later ones pan.
    void DragTo(engine::Vec2 screenPoint, float thresholdSquared);
    engine::Vec3 WorldPoint(engine::Vec2 screenPoint) const;
    void MoveLayers(engine::Vec2 cameraMovement);
    engine::Camera* OrthographicCamera() const;

    engine::KeptComponent<screenAction> shake_; // beside it, asked every late frame
};

} // namespace game
