/*
 * Runs a small camera level in a test engine and checks, frame by frame, how the camera follows a
 * vehicle, is dragged, zooms, shakes and moves the two layers. cameraScene turns a CameraSetup
 * into scene text, start() loads it, and frames() steps the engine by the fixed dt_, so a time in
 * seconds can be counted as a number of frames. Tests then change the input, the clock or public
 * fields of the controllers, and read positions and flags back. start() has to come before the
 * component accessors are used, because they look their component up in the loaded scene.
 */
#include "LevelPartsFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/level/CameraAction.h"
#include "game/level/GameScript.h"
#include "game/level/screenAction.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"
#include "platform/Haptics.h"

#include <memory>

using namespace level_test;

namespace {

struct CameraSetup {
    float initCameraDelay = 100; // no follow and no zoom unless a test wants them
    float cameraMoveSpeed = 10;
    // The y of 0.9 is tied to the parallax: the layers measure camera movement from (0, 0.9), so a
    // camera placed here leaves both layers at the origin. The shake tests compare the layers with
    // zero and rely on that.
    engine::Vec2 cameraAt{0, 0.9f};
    // Right-hand bound of the camera's x. At 100 the follow objects at x = 10 and x = -10 are
    // reached unclamped, so clamping shows up only where a test lowers this.
    float maxWidth = 100;
    // Adds the button to the scene and also makes start() add the UiSystem; the two go together,
    // since the test needs a touch that the UI can claim.
    bool uiButtonInTheMiddle = false;
};

// A camera level: the level controller on "Main Camera", the camera components and the vehicle
// controller on "GameController", a car (size 6) and a submarine (no size of its own), two layers.
std::string cameraScene(const CameraSetup& s) {
    // The text opens with a comma because it is appended straight after the last object of the
    // list; without the button it is empty and the list simply closes.
    const std::string canvas = s.uiButtonInTheMiddle ? R"(,
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Button", "rect": {"sizeDelta": [400, 400]}, "components": [{"type": "Image"}]}]})"
                                                     : "";
    // Scene objects refer to each other by name or path, so renaming an object means changing each
    // reference to it. The car carries a zoom size of 6 that differs from both CameraInitSize 8
    // and CameraDefaultSize 5, which lets the zoom tests tell the three apart. The submarine's
    // CameraFollowObj points at a decoy at (50, 50), so following it by the wrong field would end
    // far from (-10, -2).
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera",
       "transform": {"position": [)" + std::to_string(s.cameraAt.x) + ", " + std::to_string(s.cameraAt.y) + R"(, -10]},
       "components": [{"type": "Camera", "orthographicSize": 5},
                      {"type": "GameScript", "GameController": "GameController"}]},
      {"name": "GameController", "components": [
        {"type": "VehicleControl", "GameVehicles": ["Car", "Sub"]},
        {"type": "CameraAction", "CameraObject": "Main Camera", "cam": "Main Camera",
         "farground": "Far", "foreground": "Near", "CameraFollowCross": "Cross",
         "minHeight": -50, "maxHeight": 50, "minWidth": -100, "maxWidth": )" + std::to_string(s.maxWidth) + R"(,
         "cameraMoveSpeed": )" + std::to_string(s.cameraMoveSpeed) + R"(,
         "CameraInitSize": 8, "CameraDefaultSize": 5, "CameraActionTime": 1, "slideCurve": )" + kLinearCurve + R"(,
         "initCameraDelay": )" + std::to_string(s.initCameraDelay) + R"(},
        {"type": "screenAction", "gamecamera": "Main Camera"}]},
      {"name": "Car", "components": [{"type": "VehicleParam", "CameraZoomVehicle": 6,
         "vehiclePropulsionType": "withWheels", "CameraFollowObj": "Car/Follow"}],
       "children": [{"name": "Follow", "transform": {"position": [10, 3]}}]},
      {"name": "Sub", "components": [{"type": "VehicleParam", "vehiclePropulsionType": "underWater",
         "UnderWaterCameraFollowObj": "Sub/Follow", "CameraFollowObj": "Sub/Wrong"}],
       "children": [{"name": "Follow", "transform": {"position": [-10, -2]}}, {"name": "Wrong", "transform": {"position": [50, 50]}}]},
      {"name": "Far"}, {"name": "Near"}, {"name": "Cross", "active": false})" + canvas + "]}";
}

class LevelCameraTest : public LevelPartsFixture {
protected:
    // The engine starts first, because the subsystem, the input and the scene loader are reached
    // through it. The UI system and the touch setting are in place before the scene loads, so
    // components wake up with the final input set-up.
    void start(const CameraSetup& s = {}, bool touch = false, float fps = 60) {
        eng.start();
        started_ = true;
        if (s.uiButtonInTheMiddle) eng->addSubsystem(std::make_unique<engine::UiSystem>());
        eng->input().setTouchSupported(touch);
        // Every later frames() call uses this step; at the default 60 fps, 30 frames are half a
        // second of game time at time scale 1.
        dt_ = 1.f / fps;
        load(cameraScene(s));
    }
    void frames(int n) { eng.frames(n, dt_); }
    game::GameScript& level() { return component<game::GameScript>("Main Camera"); }
    game::CameraAction& cameraAction() { return component<game::CameraAction>("GameController"); }
    game::VehicleControl& vehicles() { return component<game::VehicleControl>("GameController"); }
    engine::Camera& camera() { return component<engine::Camera>("Main Camera"); }
    engine::Vec3 cameraPosition() { return object("Main Camera").transform().position(); }
    // The world z is replaced by 0, so that points taken under different screen positions are
    // compared in the plane of the level, whatever depth the camera reports.
    engine::Vec3 worldUnder(engine::Vec2 screen) {
        engine::Vec3 w = camera().screenToWorldPoint({screen, 0});
        return {w.x, w.y, 0};
    }

    float dt_ = 1.f / 60.f;
};

// ---- follow ----

// The camera's x over the first frames of the follow, at a given frame rate, in an engine of its own.
std::vector<float> followTrace(float fps, int frameCount) {
    // Bypasses the fixture's engine, since one test needs two runs at different rates from
    // identical starting states. The zero delay lets the follow begin at once, and one position is
    // recorded after each frame.
    testing_support::TestEngine e("camera-fps");
    e.start();
    CameraSetup s;
    s.initCameraDelay = 0;
    e.write("scenes/1.json", cameraScene(s));
    std::string error;
    EXPECT_TRUE(e->scenes().loadNow("1", &error)) << error;
    std::vector<float> xs;
    for (int i = 0; i < frameCount; ++i) {
        e.frames(1, 1.f / fps);
        xs.push_back(e->world().find("Main Camera")->transform().position().x);
    }
    return xs;
}

TEST_F(LevelCameraTest, FollowClosesTheSameShareOfTheGapPerFrameWhateverTheFrameRate) {
    // The two traces are made one after the other, and the first engine is gone before the second
    // is created.
    const std::vector<float> at60 = followTrace(60, 12), at30 = followTrace(30, 12);
    // Traces are compared by frame number, not by time: frame 6 is 0.1 s at 60 fps and 0.2 s at 30
    // fps, yet both must show the same x. Scaling the follow by the frame's duration would break
    // this.
    for (size_t i = 0; i < at60.size(); ++i) EXPECT_NEAR(at60[i], at30[i], 1e-4f) << "frame " << i;
    EXPECT_GT(at60.front(), 0.f);
    EXPECT_LT(at60.back(), 10.f) << "smoothed, not a jump";
}

TEST_F(LevelCameraTest, FollowReachesTheTargetWithinTheBoundsAndKeepsItsDepth) {
    CameraSetup s;
    s.initCameraDelay = 0;
    s.maxWidth = 4;
    start(s);
    // Ten seconds of frames, enough for a smoothed approach to settle within the tolerance. The
    // car's follow object is at (10, 3): x stops at the bound of 4, while y reaches 3 because the
    // height bounds are -50 and 50.
    frames(600);
    EXPECT_NEAR(cameraPosition().x, 4.f, 1e-3f) << "the goal is clamped to maxWidth";
    EXPECT_NEAR(cameraPosition().y, 3.f, 1e-3f);
    EXPECT_EQ(cameraPosition().z, -10.f);
}

TEST_F(LevelCameraTest, FollowWaitsForTheStartDelayAndStandsStillAtTimeScaleZero) {
    CameraSetup s;
    s.initCameraDelay = 0.5f;
    start(s);
    // 29 frames are 0.483 s, just short of the 0.5 s delay, and three more make 0.533 s. The
    // margin on either side keeps the test from depending on which exact frame ends the delay.
    frames(29);
    EXPECT_EQ(cameraPosition().x, 0.f);
    EXPECT_FALSE(cameraAction().allowCameraStartMoving);
    frames(3);
    EXPECT_TRUE(cameraAction().allowCameraStartMoving);
    const float x = cameraPosition().x;
    EXPECT_GT(x, 0.f);
    // Frames keep running at time scale 0, so this catches a follow that moves by a share per
    // frame without looking at the clock. The comparison is exact, as no drift at all is allowed.
    eng->clock().setTimeScale(0);
    frames(30);
    EXPECT_EQ(cameraPosition().x, x);
}

TEST_F(LevelCameraTest, EachPropulsionKindIsFollowedThroughItsOwnFollowObject) {
    using Kind = game::VehicleParam::VehiclePropulsionType;
    const struct {
        Kind kind;
        const char* follow;
    } cases[] = {{Kind::withWheels, "CameraFollowObj"}, {Kind::withRotor, "RotorCameraFollowObj"},
                 {Kind::underWater, "UnderWaterCameraFollowObj"}, {Kind::boat, "BoatCameraFollowObj"},
                 {Kind::crane, "craneCameraFollowObj"}};
    start();
    auto& car = component<game::VehicleParam>("Car");
    engine::GameObject& mark = eng->world().createObject("Mark");
    for (const auto& c : cases) {
        // Each pass first points all five fields at the decoy, which also clears the mark left by
        // the previous pass. The mark then sits in one field alone, so the target can equal it
        // only if that field was read for this kind.
        car.CameraFollowObj = car.RotorCameraFollowObj = car.UnderWaterCameraFollowObj = car.BoatCameraFollowObj =
            car.craneCameraFollowObj = &object("Sub/Wrong");
        engine::Ref<engine::GameObject>* slot = c.kind == Kind::withWheels   ? &car.CameraFollowObj
                                                : c.kind == Kind::withRotor  ? &car.RotorCameraFollowObj
                                                : c.kind == Kind::underWater ? &car.UnderWaterCameraFollowObj
                                                : c.kind == Kind::boat       ? &car.BoatCameraFollowObj
                                                                             : &car.craneCameraFollowObj;
        *slot = &mark;
        car.vehiclePropulsionType = c.kind;
        // The start delay of 100 s is still running, so this also shows that the target is chosen
        // before the camera is allowed to move.
        frames(1);
        EXPECT_EQ(cameraAction().target.get(), &mark) << c.follow;
    }
}

// ---- drag ----

struct DragCase {
    const char* name;
    bool touch;
    float firstMovePixels; // from the press
    bool pans;
};
// Lets the test framework print the case name instead of the raw bytes of the struct. It has to
// stay in the same namespace as DragCase to be found.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }


class CameraDragThreshold : public LevelCameraTest, public ::testing::WithParamInterface<DragCase> {};

// At size 5 on 720 pixels a world unit is 72 pixels: the touch threshold (0.1 squared units) lies
// at 22.8 pixels, the mouse threshold (0.001) at 2.3 pixels.
TEST_P(CameraDragThreshold, OnlyAMovePastTheThresholdEntersPanModeAndItMovesNothingYet) {
    const DragCase& c = GetParam();
    start({}, c.touch);
    const engine::Vec2 press{640, 360}, moved{640 + c.firstMovePixels, 360};
    // The press gets a frame of its own before the move; sent together, the controller could not
    // compare the moved point with the one where the drag began.
    if (c.touch) eng->input().touchBegin(0, press);
    else eng->input().mousePress(press);
    frames(1);
    if (c.touch) eng->input().touchMove(0, moved);
    else eng->input().mouseMove(moved);
    frames(1);
    EXPECT_EQ(cameraAction().panAllowed, c.pans);
    EXPECT_EQ(cameraPosition().x, 0.f) << "the first move past the threshold only takes hold again";
    EXPECT_EQ(object("Cross").activeSelf(), c.pans) << "the follow cross shows in pan mode";
}

// The cases sit close to either side of each threshold. For touch, 20 pixels are 0.278 units,
// 0.077 squared, and 26 pixels are 0.361 units, 0.130 squared, around 0.1. For the mouse, 2 pixels
// give 0.0008 and 3 give 0.0017, around 0.001. The names become part of the test names, so they
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Devices, CameraDragThreshold,
                         ::testing::Values(DragCase{"TouchBelow", true, 20, false}, DragCase{"TouchAbove", true, 26, true},
                                           DragCase{"MouseBelow", false, 2, false}, DragCase{"MouseAbove", false, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelCameraTest, InPanModeTheWorldPointUnderTheFingerStaysPut) {
    start({}, true);
    eng->input().touchBegin(0, {640, 360});
    frames(1);
    eng->input().touchMove(0, {700, 360});
    frames(1);
    ASSERT_TRUE(cameraAction().panAllowed);
    // Read after the move to 700, which passed the threshold and took hold there. The held x is
    // (700 - 640) / 72 = 0.833. After the move to 772 the finger is 1.833 units right of the
    // centre, so the camera has to stand at -1 to keep 0.833 under it.
    const engine::Vec3 held = cameraAction().dragOrigin;
    eng->input().touchMove(0, {772, 400});
    frames(1);
    EXPECT_NEAR(cameraPosition().x, -1.f, 1e-4f) << "72 pixels to the right moves the camera a unit left";
    const engine::Vec3 under = worldUnder({772, 400});
    EXPECT_NEAR(under.x, held.x, 1e-4f);
    EXPECT_NEAR(under.y, held.y, 1e-4f);
    EXPECT_EQ(cameraPosition().z, -10.f);
}

TEST_F(LevelCameraTest, ATouchThatBeginsOnTheUiNeverDrags) {
    CameraSetup s;
    s.uiButtonInTheMiddle = true;
    start(s, true);
    eng->input().touchBegin(0, {640, 360});
    frames(1);
    // Each of these moves is well past the 22.8 pixel threshold, so only the place where the touch
    // began can keep pan mode off.
    for (float x : {700.f, 800.f, 900.f}) {
        eng->input().touchMove(0, {x, 360});
        frames(1);
    }
    EXPECT_FALSE(cameraAction().panAllowed);
    EXPECT_EQ(cameraPosition().x, 0.f);
}

TEST_F(LevelCameraTest, ASecondFingerEndsTheDrag) {
    start({}, true);
    eng->input().touchBegin(0, {640, 360});
    frames(1);
    eng->input().touchMove(0, {700, 360});
    frames(1);
    ASSERT_TRUE(cameraAction().panAllowed);
    eng->input().touchBegin(1, {100, 100});
    frames(1);
    // Lifting the second finger leaves the first one still down. Its next move must not resume the
    // drag, which is why canDragCamera is checked after that move.
    eng->input().touchEnd(1, {100, 100});
    frames(1);
    eng->input().touchMove(0, {800, 360});
    frames(1);
    EXPECT_FALSE(cameraAction().canDragCamera);
    EXPECT_EQ(cameraPosition().x, 0.f);
}

TEST_F(LevelCameraTest, PanModeSuspendsTheFollowUntilAVehicleSwitch) {
    CameraSetup s;
    s.initCameraDelay = 0;
    start(s);
    frames(2);
    // The follow has already begun in the two frames before, so a camera that stands still from
    // here on was stopped by pan mode and not by the start delay.
    cameraAction().CameraPAN();
    const engine::Vec3 parked = cameraPosition();
    frames(30);
    EXPECT_EQ(cameraPosition(), parked);
    EXPECT_TRUE(object("Cross").activeSelf());

    vehicles().ChangeVehicle(); // to the submarine
    frames(1);
    EXPECT_FALSE(cameraAction().panAllowed);
    frames(600);
    EXPECT_NEAR(cameraPosition().x, -10.f, 1e-3f) << "the submarine's own follow object";
    EXPECT_NEAR(cameraPosition().y, -2.f, 1e-3f);
    EXPECT_FALSE(object("Cross").activeSelf());
}

TEST_F(LevelCameraTest, PanButtonTogglesAndPulsesOnlyWithVibrationOn) {
    platform::RecordingHaptics haptics;
    // The platform keeps a pointer to this local recorder, so it is reset to null before the test
    // returns. The first toggle happens with the preference unset and the second with it on, so
    // exactly one pulse is expected.
    platform::setHaptics(&haptics);
    start();
    cameraAction().CameraPAN();
    EXPECT_TRUE(cameraAction().panAllowed);
    eng->prefs().setInt("vibrationStatus", 1);
    cameraAction().CameraPAN();
    EXPECT_FALSE(cameraAction().panAllowed);
    EXPECT_EQ(haptics.pulses, std::vector<platform::HapticKind>{platform::HapticKind::Selection});
    platform::setHaptics(nullptr);
}

TEST_F(LevelCameraTest, FailedWindowFreezesTheCameraWhileTheSuccessWindowOnlyStopsDragging) {
    CameraSetup s;
    s.initCameraDelay = 0;
    start(s, true);
    frames(5);
    // The flags are set directly, without opening any window, so what is tested is the camera's
    // reaction to the flag alone. The 160 pixel move would enter pan mode at any other time.
    level().MissionSuccessfulDisplayed = true;
    const float before = cameraPosition().x;
    eng->input().touchBegin(0, {640, 360});
    frames(1);
    eng->input().touchMove(0, {800, 360});
    frames(1);
    EXPECT_FALSE(cameraAction().panAllowed) << "no dragging under the success window";
    EXPECT_GT(cameraPosition().x, before) << "but the follow goes on";

    level().MissionFailedDisplayed = true;
    const engine::Vec3 frozen = cameraPosition();
    const engine::Vec3 far = object("Far").transform().position();
    // The follow is still short of its target at this point, so a camera that did not heed the
    // flag would move during these frames, and the far layer with it.
    frames(60);
    EXPECT_EQ(cameraPosition(), frozen);
    EXPECT_EQ(object("Far").transform().position(), far);
}

// ---- zoom ----

TEST_F(LevelCameraTest, LevelStartZoomRunsFromTheInitialSizeToTheFirstVehiclesSize) {
    CameraSetup s;
    s.initCameraDelay = 0.5f;
    start(s);
    frames(29);
    EXPECT_EQ(camera().orthographicSize, 5.f) << "the authored size until the delay is over";
    // Now at frame 60: the delay took 30 frames and the linear one-second zoom from 8 to 6 is half
    // done, giving 7. The size changes by 2 a second, so the tolerance of 0.1 allows about three
    // frames of slack.
    frames(31); // half a second into the zoom
    EXPECT_NEAR(camera().orthographicSize, 7.f, 0.1f);
    EXPECT_TRUE(cameraAction().cameraSwitchingStatus);
    frames(40);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 6.f);
    EXPECT_FALSE(cameraAction().cameraSwitchingStatus);
    EXPECT_EQ(cameraAction().CameraDefaultSize, 6.f) << "the first vehicle's size becomes the default";
}

TEST_F(LevelCameraTest, SwitchToAVehicleWithoutASizeZoomsToTheFirstVehiclesSizeAFrameLater) {
    CameraSetup s;
    s.initCameraDelay = 0;
    start(s);
    // Lets the one-second level-start zoom finish, so that the first vehicle's size of 6 is stored
    // as the default before the switch.
    frames(90);
    ASSERT_FLOAT_EQ(camera().orthographicSize, 6.f);
    // Without this the camera would already be at the expected size, and the final check would
    // pass even if no zoom ran.
    camera().orthographicSize = 9; // as if a zoom had left it elsewhere
    vehicles().ChangeVehicle();
    EXPECT_FALSE(cameraAction().cameraSwitchingStatus) << "the zoom starts on the next frame";
    frames(1);
    EXPECT_TRUE(cameraAction().cameraSwitchingStatus);
    frames(70);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 6.f);
}

TEST_F(LevelCameraTest, ANewZoomReplacesTheRunningOne) {
    CameraSetup s;
    s.initCameraDelay = 0;
    start(s);
    frames(20);
    ASSERT_TRUE(cameraAction().cameraSwitchingStatus);
    // The count is taken while the level-start zoom runs. One routine stopped and one started
    // leave it unchanged; a zoom added on top would raise it by one, and the two would then fight
    // over the camera size.
    const size_t routines = eng->world().routineCount();
    component<game::VehicleParam>("Car").CameraZoomVehicle = 4;
    cameraAction().StartCameraZoom();
    EXPECT_EQ(eng->world().routineCount(), routines) << "the level-start zoom was stopped";
    frames(70);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 4.f);
    EXPECT_FALSE(cameraAction().cameraSwitchingStatus);
}

// ---- shake ----

class LevelShakeTest : public LevelCameraTest {
protected:
    game::screenAction& shaker() { return component<game::screenAction>("GameController"); }
    // Starting the routine runs its first part at once, before the next frame, and some tests
    // check the result without stepping the engine.
    void shake(float duration = 0.3f) { shaker().startRoutine(shaker().Shake(duration, 0.05f)); }
};

TEST_F(LevelShakeTest, ShakeWalksTheCameraAndPutsItBackWhereItBegan) {
    start();
    const engine::Vec3 start = cameraPosition();
    shake();
    frames(5);
    EXPECT_TRUE(shaker().screenshaking);
    EXPECT_NE(cameraPosition(), start);
    // The bound allows six steps, one more than the frames run, each of at most 1.5 times the
    // strength of 0.05: 0.45 units in all.
    EXPECT_LT(engine::Vec3::distance(cameraPosition(), start), 6 * 0.05f * 1.5f);
    EXPECT_EQ(cameraPosition().z, start.z);
    EXPECT_EQ(object("Far").transform().position(), engine::Vec3{}) << "shake movement is not passed to the layers";
    // 25 frames in total, 0.417 s, are past the 0.3 s the shake lasts. The camera must return to
    // the exact start, or repeated shakes would slowly shift it.
    frames(20);
    EXPECT_FALSE(shaker().screenshaking);
    EXPECT_EQ(cameraPosition(), start);
    EXPECT_EQ(object("Far").transform().position(), engine::Vec3{}) << "nor is the jump back at its end";
    EXPECT_EQ(object("Near").transform().position(), engine::Vec3{});
}

TEST_F(LevelShakeTest, AShakeDuringAZoomEndsAtOnce) {
    start();
    const engine::Vec3 start = cameraPosition();
    // The zoom is started first and no frame passes in between, so the shake has to notice the
    // running zoom in its very first step.
    cameraAction().StartCameraZoom();
    shake();
    EXPECT_FALSE(shaker().screenshaking);
    EXPECT_EQ(cameraPosition(), start);
}

TEST_F(LevelShakeTest, WhilePausedTheCameraKeepsStillAndTheShakeWaits) {
    start();
    const engine::Vec3 start = cameraPosition();
    level().Paused = true;
    eng->clock().setTimeScale(0);
    shake();
    // A full second of real frames, over three times the length of the shake, so one that counted
    // real time would have ended here.
    frames(60);
    EXPECT_EQ(cameraPosition(), start);
    EXPECT_TRUE(shaker().screenshaking) << "no game time passes, so the shake does not advance";
    level().Paused = false;
    eng->clock().setTimeScale(1);
    frames(25);
    EXPECT_FALSE(shaker().screenshaking);
    EXPECT_EQ(cameraPosition(), start);
}

TEST_F(LevelShakeTest, ExplosionShakeGivesARigidPulseOnlyWithVibrationOn) {
    platform::RecordingHaptics haptics;
    platform::setHaptics(&haptics);
    start();
    shaker().explosionShake();
    eng->prefs().setInt("vibrationStatus", 1);
    shaker().explosionShake();
    EXPECT_EQ(haptics.pulses, std::vector<platform::HapticKind>{platform::HapticKind::RigidImpact});
    platform::setHaptics(nullptr);
}

// ---- parallax ----

TEST_F(LevelCameraTest, LayersFollowTheirShareOfTheCameraMovementAndKeepTheirDepth) {
    CameraSetup s;
    s.initCameraDelay = 0;
    start(s);
    // The camera settles near (10, 3), a movement of about (10, 2.1): the far layer goes to about
    // (9, 1.89) and the near one to (6, 1.26).
    frames(600);
    const engine::Vec3 moved = cameraPosition() - engine::Vec3{0, 0.9f, -10};
    const engine::Vec3 far = object("Far").transform().position(), near = object("Near").transform().position();
    EXPECT_NEAR(far.x, moved.x * 0.9f, 1e-3f);
    EXPECT_NEAR(far.y, moved.y * 0.9f, 1e-3f);
    EXPECT_NEAR(near.x, moved.x * 0.6f, 1e-3f);
    EXPECT_NEAR(near.y, moved.y * 0.6f, 1e-3f);
    EXPECT_EQ(far.z, 0.f);
    EXPECT_EQ(near.z, 0.f);
}

TEST_F(LevelCameraTest, LayersStartWhereTheAuthoredCameraPlaceWouldHaveMovedThem) {
    CameraSetup s;
    s.cameraAt = {4, 2.9f};
    start(s);
    // Measured from (0, 0.9), the authored place is a movement of (4, 2). The far layer takes 0.9
    // of it, (3.6, 1.8), and the near one 0.6, (2.4, 1.2), before any frame has run.
    EXPECT_NEAR(object("Far").transform().position().x, 3.6f, 1e-4f);
    EXPECT_NEAR(object("Far").transform().position().y, 1.8f, 1e-4f);
    EXPECT_NEAR(object("Near").transform().position().x, 2.4f, 1e-4f);
    EXPECT_NEAR(object("Near").transform().position().y, 1.2f, 1e-4f);
    EXPECT_NEAR(cameraPosition().y, 2.9f, 1e-4f) << "the camera itself ends where it was authored";
    // The last position must already match the camera, or the first frame would pass the same
    // movement to the layers a second time.
    EXPECT_EQ(cameraAction().lastPos, cameraPosition().xy());
}

} // namespace
