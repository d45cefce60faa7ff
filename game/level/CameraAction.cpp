/*
 * Moves one camera from two sources, the smoothed follow and the player's drag, with panAllowed
 * deciding which of them sets its position. Drags are handled in onFrame and the follow in
 * onLateFrame, so the parallax step at the end of the late frame measures both against lastPos.
 * Zooming is separate: it changes the orthographic size in a routine whose handle is kept so that
 * a new zoom can stop the old one.
 */
#include "game/level/CameraAction.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/level/GameScript.h"
#include "game/level/Haptic.h"
#include "game/level/LevelLookup.h"
#include "game/level/SlideProgress.h"
#include "game/level/screenAction.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"

namespace game {

namespace {

// Bounds authored the wrong way round give the lower bound, never undefined behaviour.
float clampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The square root is about 0.32, the distance in world units a finger must move.
constexpr float kTouchPanThreshold = 0.1f;  // squared world units
// About 0.03 world units, so a mouse enters pan mode much sooner than a finger.
constexpr float kMousePanThreshold = 0.001f; // squared world units

} // namespace

void CameraAction::describe(engine::TypeBuilder<CameraAction>& t) {
    t.field("CameraObject", &CameraAction::CameraObject)
        .field("cam", &CameraAction::cam)
        .field("farground", &CameraAction::farground)
        .field("foreground", &CameraAction::foreground)
        .field("target", &CameraAction::target)
        .field("minHeight", &CameraAction::minHeight)
        .field("maxHeight", &CameraAction::maxHeight)
        .field("minWidth", &CameraAction::minWidth)
        .field("maxWidth", &CameraAction::maxWidth)
        .field("farground_parallaxAmount", &CameraAction::farground_parallaxAmount)
        .field("foreground_parallaxAmount", &CameraAction::foreground_parallaxAmount)
        .field("cameraMoveSpeed", &CameraAction::cameraMoveSpeed)
        .field("CameraInitSize", &CameraAction::CameraInitSize)
        .field("CameraDefaultSize", &CameraAction::CameraDefaultSize)
        .field("CameraActionTime", &CameraAction::CameraActionTime)
        .field("slideCurve", &CameraAction::slideCurve)
        .field("CameraFollowCross", &CameraAction::CameraFollowCross)
        .field("initCameraDelay", &CameraAction::initCameraDelay)
        .field("defaultYPositionCamera", &CameraAction::defaultYPositionCamera)
        .op("InitStartCameraZoom", &CameraAction::InitStartCameraZoom)
        .op("StartCameraZoom", &CameraAction::StartCameraZoom)
        .op("CameraPAN", &CameraAction::CameraPAN);
}

engine::Camera* CameraAction::OrthographicCamera() const {
    return CameraObject ? CameraObject->getComponent<engine::Camera>() : nullptr;
}

// ---- start ----

void CameraAction::onFirstPass() { startRoutine(InitialDelay()); }

engine::Routine CameraAction::InitialDelay() {
    co_await engine::seconds(initCameraDelay);
    // Until this is set the late frame skips the follow, though dragging and parallax already
    // work.
    allowCameraStartMoving = true;
    InitStartCameraZoom();
}

void CameraAction::onSecondPass() { FirstBackgroundMove(); }

// The layers are authored for a camera at (0, defaultYPositionCamera); they start where they would
// be had the camera moved from there to its authored place.
void CameraAction::FirstBackgroundMove() {
    if (!CameraObject) return;
    engine::Transform& t = CameraObject->transform();
    engine::Vec3 p = t.position();
    actualYPositionCamera = p.y;
    t.setPosition({p.x, defaultYPositionCamera, p.z});
    // With the camera authored at (3, 2.9) and a default height of 0.9 this is (3, 2), so a far
    // layer with share 0.9 starts shifted by (2.7, 1.8).
    AmountToMove = {t.position().x, actualYPositionCamera - defaultYPositionCamera};
    MoveLayers(AmountToMove);
    p = t.position();
    t.setPosition({clampTo(p.x, minWidth, maxWidth), clampTo(actualYPositionCamera, minHeight, maxHeight), p.z});
    // Taken after clamping, so the jump to the bounds does not count as movement in the first late
    // frame.
    lastPos = t.position().xy();
}

// ---- drag input ----

void CameraAction::onFrame() {
    const GameScript* level = levelController();
    const bool windowUp = level && (level->MissionFailedDisplayed || level->MissionSuccessfulDisplayed || level->Paused);
    if (!windowUp) {
        if (engine::input().touchSupported()) HandleTouch();
        else HandleMouse();
    }
    if (CameraFollowCross) CameraFollowCross->setActive(panAllowed);
}

engine::Vec3 CameraAction::WorldPoint(engine::Vec2 screenPoint) const {
    // Without cam each point is the origin, so no drag ever passes the threshold.
    if (!cam) return {};
    engine::Vec3 w = cam->screenToWorldPoint({screenPoint, 0});
    return {w.x, w.y, 0};
}

void CameraAction::TakeHold(engine::Vec2 screenPoint, int fingerId) {
    const engine::UiSystem* ui = engine::UiSystem::current();
    if (ui && ui->isPointerOverUi(fingerId)) {
        // A press on the UI clears the flag, so sliding off a button does not start a drag.
        canDragCamera = false;
        return;
    }
    canDragCamera = true;
    dragOrigin = WorldPoint(screenPoint);
}

void CameraAction::DragTo(engine::Vec2 screenPoint, float thresholdSquared) {
    const engine::Vec3 w = WorldPoint(screenPoint);
    // Hold point minus pointer, so the camera moves against the drag: held at x 5 with the pointer
    // now at 4, it moves by +1 and the held point is under the pointer again.
    const engine::Vec3 d{dragOrigin.x - w.x, dragOrigin.y - w.y, 0};
    if (!panAllowed) {
        // The first move past the threshold only takes hold again, so the picture does not jump.
        if (d.x * d.x + d.y * d.y > thresholdSquared) {
            dragOrigin = w;
            panAllowed = true;
        }
        return;
    }
    if (!cam) return;
    engine::Transform& t = cam->transform();
    const engine::Vec3 moved = t.position() + d;
    // dragOrigin stays as it is, because the move has brought the held point back under the
    // pointer; at a bound the excess is clamped away.
    t.setPosition(ClampCamera(moved.x, moved.y, moved.z));
}

void CameraAction::HandleTouch() {
    const engine::Input& in = engine::input();
    // A second finger ends the drag, and lifting it does not resume it: TakeHold needs a new Began
    // phase.
    if (in.touchCount() != 1) {
        canDragCamera = false;
        return;
    }
    const engine::Touch& touch = in.touches().front();
    if (touch.phase == engine::TouchPhase::Began) TakeHold(touch.position, touch.fingerId);
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        canDragCamera = false;
        return;
    }
    if (canDragCamera && touch.phase == engine::TouchPhase::Moved) DragTo(touch.position, kTouchPanThreshold);
}

void CameraAction::HandleMouse() {
    const engine::Input& in = engine::input();
    // The branches exclude each other, so the frame of the press only takes hold. The mouse passes
    // -1 in place of a finger id.
    if (in.mouseButtonDown(0)) TakeHold(in.mousePosition(), -1);
    else if (in.mouseButtonUp(0)) canDragCamera = false;
    else if (canDragCamera && in.mouseButtonHeld(0)) DragTo(in.mousePosition(), kMousePanThreshold);
}

// The third argument is ignored: z comes from the camera itself, or is 0 without one.
engine::Vec3 CameraAction::ClampCamera(float x, float y, float) const {
    return {clampTo(x, minWidth, maxWidth), clampTo(y, minHeight, maxHeight), cam ? cam->transform().position().z : 0.f};
}

void CameraAction::CameraPAN() {
    panAllowed = !panAllowed;
    hapticPulse(platform::HapticKind::Selection);
}

// ---- follow and parallax ----

void CameraAction::onLateFrame() {
    if (const VehicleControl* vehicles = vehicleController()) {
        // A change of vehicle ends pan mode, so the follow can go to the new one.
        if (vehicles->activeVehicleIndex != lastVehicleIndex) {
            panAllowed = false;
            lastVehicleIndex = vehicles->activeVehicleIndex;
        }
        if (const VehicleParam* param = vehicles->activeParam()) aimAt(target, param->followObject());
    }
    const GameScript* level = levelController();
    if ((level && level->MissionFailedDisplayed) || !CameraObject) return;

    engine::Transform& t = CameraObject->transform();
    if (!panAllowed && allowCameraStartMoving && target) {
        const engine::Vec3 at = t.position(), follow = target->transform().position();
        const engine::Vec3 goal{clampTo(follow.x, minWidth, maxWidth), clampTo(follow.y, minHeight, maxHeight), at.z};
        // The smoothing time scales with the frame, so every frame closes the same share of the gap.
        const float dt = engine::clock().deltaTime();
        // smoothDamp updates velocity, which must survive from frame to frame. The goal is clamped
        // rather than the result, so the camera eases into a bound.
        t.setPosition(engine::smoothDamp(at, goal, velocity, cameraMoveSpeed * dt, dt));
    }

    const engine::Vec2 now = t.position().xy();
    AmountToMove = now - lastPos;
    const screenAction* shake = shake_.get(&gameObject());
    // A shake must not push the layers. lastPos is updated all the same, so movement during the
    // shake is dropped instead of reaching the layers in one jump afterwards.
    if (!(shake && shake->screenshaking)) MoveLayers(AmountToMove);
    lastPos = now;
}

void CameraAction::MoveLayers(engine::Vec2 cameraMovement) {
    // When the camera moves 1 unit, a layer with share 0.9 slips only 0.1 across the view and one
    // with share 0.6 slips 0.4, so the higher share looks farther away.
    if (farground) farground->transform().translate({cameraMovement * farground_parallaxAmount, 0});
    if (foreground) foreground->transform().translate({cameraMovement * foreground_parallaxAmount, 0});
}

// ---- zoom ----

void CameraAction::InitStartCameraZoom() {
    // Two zooms running at once would both write the size, so the old one is stopped first.
    cameraSwitchingCR->stop();
    *cameraSwitchingCR = startRoutine(InitCameraActionMovement());
}

void CameraAction::StartCameraZoom() {
    if (cameraSwitchingCR->running()) {
        // A stopped zoom never reaches the reset at its end, so the flag is cleared here.
        cameraSwitchingStatus = false;
        cameraSwitchingCR->stop();
    }
    *cameraSwitchingCR = startRoutine(CameraActionMovement());
}

engine::Routine CameraAction::InitCameraActionMovement() {
    cameraSwitchingStatus = true;
    // From here on a vehicle without a size of its own uses the first vehicle's.
    if (const VehicleParam* param = activeVehicleParam(); param && param->CameraZoomVehicle != 0)
        CameraDefaultSize = param->CameraZoomVehicle;
    // Starts from the authored size, whatever size the camera has now.
    co_await Zoom(CameraInitSize, CameraDefaultSize);
}

engine::Routine CameraAction::CameraActionMovement() {
    cameraSwitchingStatus = true;
    panAllowed = false;
    const engine::Camera* camera = OrthographicCamera();
    // Starting from the present size lets a zoom that interrupts another go on without a jump.
    const float from = camera ? camera->orthographicSize : CameraDefaultSize;
    const VehicleParam* param = activeVehicleParam();
    // A CameraZoomVehicle of 0 means the vehicle has no size of its own.
    const float to = param && param->CameraZoomVehicle != 0 ? param->CameraZoomVehicle : CameraDefaultSize;
    co_await Zoom(from, to);
}

engine::Routine CameraAction::Zoom(float from, float to) {
    SlideProgress slide(CameraActionTime);
    while (!slide.done()) {
        const float w = slide.step(engine::clock().deltaTime(), slideCurve);
        // From 4 to 6 at weight 0.25 gives 4.5. The camera is looked up in each pass, since it may
        // go between frames.
        if (engine::Camera* camera = OrthographicCamera()) camera->orthographicSize = from + (to - from) * w;
        co_await engine::nextFrame();
    }
    cameraSwitchingStatus = false;
}

} // namespace game
