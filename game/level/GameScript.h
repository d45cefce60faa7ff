#pragma once
// GameScript: the level controller on a level's "Main Camera". Everything else in the level finds
// it there and reads or sets its window flags directly.
//
//   window objects         PausedWindow, ControlsWindow, MissionWindow, the end windows ...
//   window flags           Paused, MissionSuccessfulDisplayed, MissionFailedDisplayed, ...
//   start-up               first pass: scene fix-ups; second pass: settings, music, fade, intro,
//                          rating trigger, skip-level button
//   every frame            back key, mission arrow
//   settings toggles       ToggleSound / ToggleMusic / ToggleVibration
//   windows                create... / destroy... for pause, mission text, success, failed, hints
//   failure                gameOverSequence: missionEnd, one real second, the failed window
//   leaving the level      restart / nextLevel / LoadMainMenu -> LoadYourAsyncScene
//   intro and camera       StopCinemaEffect, StartVehicleCameraZoom / VehicleCameraZoom
//
// StopCinemaEffect and StartVehicleCameraZoom / VehicleCameraZoom belong with the intro and the
// camera and are defined beside them, in GameScriptCamera.cpp; everything else is in GameScript.cpp.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
class Animator;
} // namespace engine

namespace game {

class GameScript final : public engine::Component {
public:
    // Scene references, set in the level frame.
    engine::Ref<engine::GameObject> PausedWindow;
    engine::Ref<engine::GameObject> ControlsWindow;
    engine::Ref<engine::GameObject> MissionSuccessfulWindow;
    engine::Ref<engine::GameObject> MissionFailedWindow;
    engine::Ref<engine::GameObject> MissionWindow;
    engine::Ref<engine::GameObject> CreditsWindow;
    engine::Ref<engine::GameObject> HintsWindow;
    /// The letterbox intro; carries cinema_effect.
    engine::Ref<engine::GameObject> CinemaEffectWindow;
    /// Carries CameraAction.
    engine::Ref<engine::GameObject> GameController;
    /// Crosses drawn over the settings buttons while a setting is off; each has an Image.
    engine::Ref<engine::GameObject> soundCross;
    engine::Ref<engine::GameObject> musicCross;
    engine::Ref<engine::GameObject> vibrationCross;
    /// The success countdown; driven by the mission tracker, never by this controller.
    engine::Ref<engine::GameObject> CountDownTimer;

    // Window and level state. Every flag starts false with the scene.
    bool Paused = false;
    bool MissionSuccessfulDisplayed = false;
    bool MissionFailedDisplayed = false;
    /// Shown or still sliding out.
    bool MissionDisplayed = false;
    bool cinemaEffectCompleted = false;
    bool cinemaEffectCancelled = false;
    bool creditswindowsdisplayed = false;
    bool hintswindowsdisplayed = false;
    bool startingNewScene = false;
    /// A failure sequence has begun; set by the hazards and the vehicle destruction.
    bool missionEnd = false;
    bool missionArrowActive = false;
    /// Seconds of game time the mission arrow has been shown.
    float missionArrowTimer = 0;
    bool missionArrowTimeout = false;
    /// The "FadeBlack" animator, taken at start.
    engine::Ref<engine::Animator> myanimator;
    bool ScreenShaking = false;
    float leveltime = 0;

    // Start-up steps and per-frame work.
    void CanvasActivateSanity();
    void FadeBlackUnscaledSanity();
    void WeatherParticleSet();
    void UpdateAllTracks();
    void StartCinemaEffect();
    void MissionArrowHandling();
    void ShowIOSReview();
    void InstantiateSkipButton(const std::string& templateName);
    void ResizeBlackOverlay();
    void DisplayMissionArrow();
    void ArrowTimer();

    // Pause-window settings.
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();

    // Windows.
    void createpausedwindow();
    void destroypausedwindow();
    void createMissionWindow(const std::string& missionText);
    void destroyMissionWindow();
    void createSuccessfulWindow();
    void destroySuccessfulWindow();
    void createFailedWindow();
    void destroyFailedWindow();
    void createHintsWindow();
    void destroyHintsWindow();
    void ShowVideoAD();

    /// The level's failure sequence, for hazards, fragile objects, rising liquids and the clock:
    /// sets missionEnd now and opens the failed window one real second later. The level runs it,
    /// so it ends even when the object that started it is gone by then.
    void gameOverSequence();

    // Leaving the level.
    void restart();
    void nextLevel();
    void LoadMainMenu();
    void CreateCreditsWindow();
    /// The scene switch: fade, held load, 0.5 real seconds, advert step, activation.
    engine::Routine LoadYourAsyncScene(std::string sceneName);
    void PlayServicesUpdate();

    // Intro skip and camera hand-off (GameScriptCamera.cpp).
    void StopCinemaEffect();
    void StartVehicleCameraZoom();
    engine::Routine VehicleCameraZoom();

    void onFirstPass() override;
    void onSecondPass() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;

    static void describe(engine::TypeBuilder<GameScript>& t);

private:
    void RepositionZPosition();
    static int GetDepth(const engine::GameObject& object);
    void FixGroundUnderGrid();
    void AttachSafeAreaFitters();
    void AlignLeftUpDownButton();
    void SetCross();
    engine::Routine failAfterOneSecond();
    /// The common start of restart, nextLevel and LoadMainMenu; false once a switch has begun.
    bool beginLeaving();

    /// Set by the advert step of the running scene switch.
    bool adProcessFinished = false;
};

} // namespace game
