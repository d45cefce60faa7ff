/*
 * Runs a level from start-up until another scene takes over: it prepares the scene, opens and
 * closes the windows, applies the sound, music and vibration settings, and loads whatever comes
 * next. The first pass puts the scene in order, the second reads the preferences and starts the
 * intro, and each frame handles the back key and the mission arrow. Flags record which windows are
 * up, and a window checks them before it opens over another. Leaving passes through beginLeaving
 * and then the LoadYourAsyncScene routine, which holds the new scene back until the fade and the
 * ad are done. Progress and settings are kept in the preference store.
 */
#include "game/level/GameScript.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/CachedFind.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "game/frontend/HintWindow.h"
#include "game/level/Haptic.h"
#include "game/level/CurrentLevel.h"
#include "game/level/cinema_effect.h"
#include "game/missions/MissionLookup.h"
#include "game/uianim/ShowHide.h"
#include "game/missions/MissionTracker.h"
#include "game/missions/Mission_Control.h"
#include "game/missions/TypeWriter.h"
#include "game/services/AdsHandler.h"
#include "game/services/AppRatingPrompt.h"
#include "game/services/GameplayTimeTotalr.h"
#include "game/services/PlayGamesManager.h"
#include "game/uianim/UI_Anim_Controllable.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/UI_Anim_ControllableGrow.h"
#include "game/uianim/UI_Anim_ControllableGrowSiren.h"
#include "game/uianim/UI_Anim_Controllable_Mission.h"
#include "game/vehicles/VehicleControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void GameScript::describe(engine::TypeBuilder<GameScript>& t) {
    t.field("PausedWindow", &GameScript::PausedWindow)
        .field("ControlsWindow", &GameScript::ControlsWindow)
        .field("MissionSuccessfulWindow", &GameScript::MissionSuccessfulWindow)
        .field("MissionFailedWindow", &GameScript::MissionFailedWindow)
        .field("MissionWindow", &GameScript::MissionWindow)
        .field("CreditsWindow", &GameScript::CreditsWindow)
        .field("HintsWindow", &GameScript::HintsWindow)
        .field("CinemaEffectWindow", &GameScript::CinemaEffectWindow)
        .field("GameController", &GameScript::GameController)
        .field("soundCross", &GameScript::soundCross)
        .field("musicCross", &GameScript::musicCross)
        .field("vibrationCross", &GameScript::vibrationCross)
        .field("CountDownTimer", &GameScript::CountDownTimer);
    // Bindings find operations by these strings, so a method can be renamed freely while a changed
    // string breaks whatever refers to it.
    t.op("CanvasActivateSanity", &GameScript::CanvasActivateSanity)
        .op("FadeBlackUnscaledSanity", &GameScript::FadeBlackUnscaledSanity)
        .op("WeatherParticleSet", &GameScript::WeatherParticleSet)
        .op("UpdateAllTracks", &GameScript::UpdateAllTracks)
        .op("StartCinemaEffect", &GameScript::StartCinemaEffect)
        .op("MissionArrowHandling", &GameScript::MissionArrowHandling)
        .op("ShowIOSReview", &GameScript::ShowIOSReview)
        .op("InstantiateSkipButton", &GameScript::InstantiateSkipButton)
        .op("ResizeBlackOverlay", &GameScript::ResizeBlackOverlay)
        .op("DisplayMissionArrow", &GameScript::DisplayMissionArrow)
        .op("ArrowTimer", &GameScript::ArrowTimer)
        .op("ToggleSound", &GameScript::ToggleSound)
        .op("ToggleMusic", &GameScript::ToggleMusic)
        .op("ToggleVibration", &GameScript::ToggleVibration)
        .op("createpausedwindow", &GameScript::createpausedwindow)
        .op("destroypausedwindow", &GameScript::destroypausedwindow)
        .op("createMissionWindow", &GameScript::createMissionWindow)
        .op("destroyMissionWindow", &GameScript::destroyMissionWindow)
        .op("createSuccessfulWindow", &GameScript::createSuccessfulWindow)
        .op("destroySuccessfulWindow", &GameScript::destroySuccessfulWindow)
        .op("createFailedWindow", &GameScript::createFailedWindow)
        .op("destroyFailedWindow", &GameScript::destroyFailedWindow)
        .op("createHintsWindow", &GameScript::createHintsWindow)
        .op("destroyHintsWindow", &GameScript::destroyHintsWindow)
        .op("ShowVideoAD", &GameScript::ShowVideoAD)
        .op("gameOverSequence", &GameScript::gameOverSequence)
        .op("restart", &GameScript::restart)
        .op("nextLevel", &GameScript::nextLevel)
        .op("LoadMainMenu", &GameScript::LoadMainMenu)
        .op("CreateCreditsWindow", &GameScript::CreateCreditsWindow)
        .op("PlayServicesUpdate", &GameScript::PlayServicesUpdate)
        .op("StopCinemaEffect", &GameScript::StopCinemaEffect)
        .op("StartVehicleCameraZoom", &GameScript::StartVehicleCameraZoom);
}

using namespace showhide;

namespace {

void selectionPulse() { hapticPulse(platform::HapticKind::Selection); }

// The dimming layer under the pause, success and failed windows.
void setDimmer(bool active) { setActive(engine::world().find("Canvas/black"), active); }

// A sound of the level plays only while sound is on.
void playSound(const engine::Ref<engine::GameObject>& object) {
    // The stored value is inverted: 0 means sound is on and any other value silences it.
    if (engine::prefs().getInt("soundStatus") != 0 || !object) return;
    if (auto* source = object->getComponent<engine::AudioSource>()) source->play();
}

// Operations of components that live in other parts of the game, reached through their type
// table by name, as a scene's bindings reach them.
void callOperation(engine::GameObject* object, std::string_view type, std::string_view op) {
    // A missing object, component or operation turns the call into a silent no-op, so a window
    // without the component still opens and closes.
    engine::Component* c = object ? object->getComponent(type) : nullptr;
    const engine::OperationInfo* info = c ? c->type().operation(op) : nullptr;
    if (info) info->call(*c, {});
}

// How each part of a window moves in and out.
enum class Tween { Slide, Grow, DoubleGrow, Siren };

// One movable piece of a window. The path is a plain pointer to a string literal, so the tables
// below own nothing.
struct WindowPart {
    const char* path; // below the window
    Tween tween;
};

// The switch turns the tween chosen at run time into a template argument, because showOrHide fixes
// the component type at compile time. A part's tween therefore has to match the animation
// component its object carries.
void animate(const engine::Ref<engine::GameObject>& window, const WindowPart& part, bool show) {
    engine::GameObject* object = child(window, part.path);
    switch (part.tween) {
    case Tween::Slide: showOrHide<UI_Anim_Controllable>(object, show); break;
    case Tween::Grow: showOrHide<UI_Anim_ControllableGrow>(object, show); break;
    case Tween::DoubleGrow: showOrHide<UI_Anim_ControllableDoubleGrow>(object, show); break;
    case Tween::Siren: showOrHide<UI_Anim_ControllableGrowSiren>(object, show); break;
    }
}

// N is deduced from the array, so tables of different lengths pass without a separate count. The
// parts are started in table order.
template <size_t N>
void animateAll(const engine::Ref<engine::GameObject>& window, const WindowPart (&parts)[N], bool show) {
    for (const WindowPart& part : parts) animate(window, part, show);
}

// The success and the failed tables both use these paths, so both windows need the same siren
// hierarchy.
constexpr const char* kLeftSiren = "MenuWindow/SirenLeft/RotatingSiren";
constexpr const char* kRightSiren = "MenuWindow/SirenRight/RotatingSiren";

// In the order they are shown, and hidden.
constexpr WindowPart kSuccessParts[] = {
    {"black", Tween::Slide},          {"MenuWindow", Tween::Slide},    {"MissionSuccessfulTitle", Tween::Grow},
    {"restart", Tween::DoubleGrow},   {"main menu", Tween::DoubleGrow}, {"next", Tween::DoubleGrow},
    {"Star_1", Tween::DoubleGrow},    {"Star_2", Tween::DoubleGrow},   {"Star_3", Tween::DoubleGrow},
    {"ThumbsUp", Tween::Slide},       {kLeftSiren, Tween::Siren},      {kRightSiren, Tween::Siren}};

// The failed window's parts before and after its rewarded skip offer "video_next".
constexpr WindowPart kFailedFrontParts[] = {{"black", Tween::Slide},
                                            {"MenuWindow", Tween::Slide},
                                            {"MissionFailedTitle", Tween::Grow},
                                            {"restart", Tween::DoubleGrow},
                                            {"main menu", Tween::DoubleGrow}};
constexpr WindowPart kFailedBackParts[] = {{"Bomb", Tween::DoubleGrow}, {kLeftSiren, Tween::Siren}, {kRightSiren, Tween::Siren}};
// Kept out of both tables because createFailedWindow shows it under a condition. The same path is
// used there to find the button.
constexpr WindowPart kVideoNext = {"video_next", Tween::DoubleGrow};

constexpr WindowPart kHintParts[] = {{"MenuWindow", Tween::Grow},
                                     {"Exit", Tween::Grow},
                                     {"HintWindowTitleHolder/HintWindowTitle", Tween::Grow}};

// The skip offers (pause window and failed window) stand on the highest open level only, and never
// on the last one.
bool onHighestOpenLevel() {
    // With 12 stored, levels 12 and 13 qualify and level 11 does not. A scene whose name is not a
    // number gives false.
    const std::optional<int> level = currentLevel();
    return level && *level >= engine::prefs().getInt("level_activeCount_memory") && *level != kLastLevel;
}

// Finishing the highest open level opens the next one, up to the last.
void applyProgressionRule() {
    engine::PrefStore& prefs = engine::prefs();
    const int open = prefs.getInt("level_activeCount_memory");
    const std::optional<int> level = currentLevel();
    // With 12 stored, winning level 12 stores 13 and replaying level 5 changes nothing. The step
    // is one at a time: winning level 20 with 12 stored also gives 13. At 105 the count stays
    // where it is.
    if (level && *level >= open && open != kLastLevel) prefs.setInt("level_activeCount_memory", open + 1);
}

// A null object, or one without a Button, is skipped, so callers can pass the result of a lookup
// directly.
void setPressable(engine::GameObject* buttonObject, bool pressable) {
    if (auto* button = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr) button->setInteractable(pressable);
}

engine::GameObject* missionArrow() {
    // MissionArrowHandling and DisplayMissionArrow share this one finder, which the static keeps
    // between calls.
    static engine::CachedFind arrow("Canvas/ControlsWindow/MissionArrow"); // shown or hidden every frame
    return arrow.get(engine::world());
}

} // namespace

// ---- start-up ----

void GameScript::onFirstPass() {
    RepositionZPosition();
    FixGroundUnderGrid();
    // Comes before the fade steps, so that the fade is set up and activated under a canvas that is
    // itself active.
    CanvasActivateSanity();
    FadeBlackUnscaledSanity();
    WeatherParticleSet();
    engine::input().setMultiTouchEnabled(true);
    engine::clock().setTargetFrameRate(60);
    // The pause state belongs to the audio system and not to the scene. LoadYourAsyncScene leaves
    // it on when it hands over, so the arriving level has to lift it or it would start silent.
    engine::Audio::setPaused(false);
    setActive(engine::world().find("Canvas/FadeBlack"), true);
}

void GameScript::onSecondPass() {
    UpdateAllTracks();
    AttachSafeAreaFitters();
    AlignLeftUpDownButton();
    // Kept for the life of the install: it stops at the largest int instead of wrapping round.
    const int plays = engine::prefs().getInt("GamePlayCount");
    engine::prefs().setInt("GamePlayCount", plays == std::numeric_limits<int>::max() ? plays : plays + 1);
    SetCross();
    // As with sound, 0 means on. The music source is the AudioSource on this same object.
    if (engine::prefs().getInt("musicStatus") == 0)
        if (auto* music = gameObject().getComponent<engine::AudioSource>()) music->play();
    // The animator is kept for LoadYourAsyncScene, which starts the opposite fade on it when the
    // level is left. Without one, both fades are skipped and the level still works.
    if (engine::GameObject* fade = engine::world().find("Canvas/FadeBlack")) myanimator = fade->getComponent<engine::Animator>();
    if (myanimator) myanimator->setBool("startfadeout", true);
    StartCinemaEffect();
    MissionArrowHandling();
    ShowIOSReview();
    InstantiateSkipButton("SkipLevelButton");
    ResizeBlackOverlay();
    // InstantiateSkipButton has to run first, since the button is looked up by the name that
    // method gives its copy.
    setActive(child(PausedWindow, "batch2/SkipLevelButton"), onHighestOpenLevel());
}

int GameScript::GetDepth(const engine::GameObject& object) { return object.depth(); }

// Sprites drawn at other depths would sort and parallax wrongly; the UI and the cameras keep theirs.
void GameScript::RepositionZPosition() {
    // The objects are gathered before any is moved, because the order of the walk is not the order
    // the moves need.
    std::vector<engine::GameObject*> objects;
    engine::world().forEachObject(true, [&](engine::GameObject& o) {
        objects.push_back(&o);
        return false;
    });
    // Parents go before children, because moving a parent carries its children along. Take a
    // parent at z 2 with a child at z 5: the parent's move to 0 brings the child to 3, and the
    // child's own turn then sets it to 0. In the reverse order the child would end at -2.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const engine::GameObject* a, const engine::GameObject* b) { return GetDepth(*a) < GetDepth(*b); });
    // Eight times the smallest positive float, about 1.1e-44. In practice an object is rewritten
    // unless its z is already zero.
    constexpr float kZero = 8 * std::numeric_limits<float>::denorm_min();
    for (engine::GameObject* o : objects) {
        // The search goes up through the parents, so a sprite hanging anywhere below a canvas or a
        // camera keeps its depth too.
        if (o->getComponentInParent<engine::Canvas>() || o->getComponentInParent<engine::Camera>()) continue;
        const engine::Vec3 p = o->transform().position();
        if (std::fabs(p.z) >= kZero) o->transform().setPosition({p.x, p.y, 0});
    }
}

void GameScript::FixGroundUnderGrid() {
    engine::GameObject* grid = engine::world().find("Grid");
    // The first body found under Grid is the one changed, inactive children included. Without a
    // Grid or a body the level stays as authored.
    auto* body = grid ? grid->getComponentInChildren<engine::RigidBody2D>(true) : nullptr;
    if (!body) return;
    // A static body does not move by itself, so discrete collision detection is enough for it.
    body->setBodyType(engine::BodyType2D::Static);
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Discrete);
    engine::Log::info("Ground CCDFixer: CCD disabled on ground.");
}

void GameScript::CanvasActivateSanity() {
    // The true argument includes inactive objects, without which a switched-off canvas could not
    // be found here. One canvas is handled, whichever the search returns.
    auto* canvas = engine::world().findObjectOfType<engine::Canvas>(true);
    if (canvas && !canvas->gameObject().activeSelf()) canvas->gameObject().setActive(true);
}

void GameScript::FadeBlackUnscaledSanity() {
    auto* canvas = engine::world().findObjectOfType<engine::Canvas>(true);
    if (!canvas) {
        engine::Log::warning("Canvas not found.");
        return;
    }
    engine::GameObject* fade = canvas->gameObject().find("FadeBlack");
    if (!fade) {
        engine::Log::warning("FadeBlack not found under Canvas.");
        return;
    }
    auto* animator = fade->getComponent<engine::Animator>();
    if (!animator) {
        engine::Log::warning("Animator not found on FadeBlack.");
        return;
    }
    // Unscaled time lets the fade run at its own pace whatever the time scale is, including the 0
    // that the pause window sets.
    animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
    engine::Log::info("FadeBlack Animator set to Unscaled Time.");
}

// Rain and fog are capped for the frame rate; snow keeps its authored density.
void GameScript::WeatherParticleSet() {
    engine::GameObject* weather = gameObject().find("Game_Weather/Weather");
    if (!weather) {
        engine::Log::warning("Weather not found in hierarchy!");
        return;
    }
    // Inactive emitters are included, so weather that is switched on later has the limit as well.
    // The exemption compares the whole name, so an emitter called "Snow2" would be limited.
    for (auto* particles : weather->getComponentsInChildren<engine::ParticleSystem>(true))
        if (particles->gameObject().name() != "Snow") particles->maxParticles = 400;
}

// The tank hint's tracks must draw over the hint page.
void GameScript::UpdateAllTracks() {
    if (!HintsWindow) return;
    engine::GameObject* hint = HintsWindow->find("Battle Tank Hint");
    if (!hint) {
        engine::Log::warning("Battle Tank Hint not found under HintWindow.");
        return;
    }
    // The children are walked one by one because several tanks may share the name BattleTank, and
    // each needs its track raised. A tank without a track or a sprite is passed over.
    for (const auto& tank : hint->children()) {
        if (tank->name() != "BattleTank") continue;
        engine::GameObject* track = tank->find("Body/Track");
        if (auto* sprite = track ? track->getComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = 225;
    }
}

void GameScript::AttachSafeAreaFitters() {
    engine::GameObject* canvas = engine::world().find("Canvas");
    if (!canvas) {
        engine::Log::warning("❌ Canvas not found!");
        return;
    }
    for (const char* name : {"ControlsWindow", "PausedWindow"}) {
        engine::GameObject* window = canvas->find(name);
        if (!window) {
            engine::Log::warning(std::string("⚠️ '") + name + "' not found under Canvas.");
            continue;
        }
        // A fitter placed in the scene by hand is kept, so a window does not end up with two. The
        // loop continues after each problem so that the other window still gets its fitter.
        if (window->getComponent<engine::SafeAreaFitter>()) {
            engine::Log::info(std::string("SafeAreaFitter already on '") + name + "'.");
            continue;
        }
        window->addComponent<engine::SafeAreaFitter>();
        engine::Log::info(std::string("SafeAreaFitter attached to '") + name + "'.");
    }
}

void GameScript::AlignLeftUpDownButton() {
    engine::GameObject* button = engine::world().find("Canvas/ControlsWindow/LeftUpDownButton");
    auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
    // The x position is replaced and y is carried over, so the button keeps its authored height.
    if (rect) rect->setAnchoredPosition({-49, rect->anchoredPosition().y});
}

void GameScript::StartCinemaEffect() {
    if (auto* intro = CinemaEffectWindow ? CinemaEffectWindow->getComponent<cinema_effect>() : nullptr) intro->CinemaEffect();
}

void GameScript::MissionArrowHandling() {
    Mission_Control* record = missionRecord();
    engine::GameObject* arrow = missionArrow();
    if (!record || !arrow) return;
    engine::Vec3 scale = arrow->transform().localScale();
    // A left arrow is the same picture mirrored: an x scale of 1.5 becomes -1.5. The flip starts
    // from the current scale, so this may run once per level; a second call would turn the arrow
    // back.
    if (record->arrowtype == Mission_Control::ArrowType::left) scale.x = -scale.x;
    arrow->transform().setLocalScale({scale.x, scale.y, 0});
}

void GameScript::ShowIOSReview() {
    engine::PrefStore& prefs = engine::prefs();
    if (prefs.getInt("level_activeCount_memory") <= 10) return;
    // Both stored times are divided by 60 before the comparison, so the total must reach 1200 and
    // the session 600.
    if (prefs.getFloat("GameplayTimeTotal") / 60 < 20 || prefs.getFloat("GameplayTimeSession") / 60 < 10) return;
    // ShowIOSReview is this method's own record of having asked, and a nonzero dontshowrate blocks
    // the request too. The request nextLevel makes after the last level consults neither.
    if (prefs.getInt("ShowIOSReview") != 0 || prefs.getInt("dontshowrate") != 0) return;
    auto* rating = gameObject().getComponent<AppRatingPrompt>();
    if (!rating) return; // nothing asked, so nothing recorded as asked
    rating->AskForRating();
    prefs.setInt("ShowIOSReview", 1);
}

void GameScript::InstantiateSkipButton(const std::string& templateName) {
    engine::Engine& engine = engine::Engine::current();
    if (!engine.templates().exists(templateName)) {
        engine::Log::error("[SkipLevelButton] Template '" + templateName + "' not found among the loadable resources (" +
                           engine.templates().fileOf(templateName).string() + ").");
        return;
    }
    engine::GameObject* batch2 = engine::world().find("Canvas/PausedWindow/batch2");
    if (!batch2) {
        engine::Log::error("[SkipLevelButton] Target path 'Canvas/PausedWindow/batch2' not found.");
        return;
    }
    // A copy keeps the template's own local position, rotation, scale and anchored position under
    // its new parent, so it already sits where the template places it.
    engine::GameObject* copy = engine::world().instantiate(templateName, batch2);
    if (!copy) return; // the template could not be built; the store has said why
    // Later lookups use the path batch2/SkipLevelButton, so the copy gets that name whatever the
    // template is called.
    copy->setName("SkipLevelButton");
    auto* button = copy->getComponent<engine::Button>();
    if (!button) return;
    engine::GameObject* camera = engine::world().findWithTag("MainCamera");
    if (!camera) {
        engine::Log::error("[SkipLevelButton] Main Camera not found. Ensure it is tagged 'MainCamera'.");
        return;
    }
    // The click will be addressed to the camera object, so the script that carries out the
    // operation has to sit on it. This is checked before anything is bound.
    if (!camera->getComponent<GameScript>()) {
        engine::Log::error("[SkipLevelButton] GameScript not found on Main Camera.");
        return;
    }
    engine::OperationCall call;
    call.target = camera;
    // This string must match the name registered in describe. The call is appended, so clicks the
    // template already binds stay in place.
    call.operation = "ShowVideoAD";
    button->onClick.bound.push_back(std::move(call));
}

void GameScript::ResizeBlackOverlay() {
    engine::GameObject* black = engine::world().find("Canvas/black");
    if (!black) {
        engine::Log::warning("[UI] Object 'Canvas/black' not found in the hierarchy.");
        return;
    }
    auto* rect = black->getComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::error("[UI] 'black' object is missing a RectTransform component.");
        return;
    }
    // The scale is set outright and not multiplied, so running this again leaves the layer at
    // twice its width.
    rect->setLocalScale({2, 1, 0});
}

// ---- every frame ----

void GameScript::onFrame() {
    // The back key works as a toggle, with Paused choosing the direction. While a result window or
    // the credits are up, createpausedwindow refuses and the key has no effect.
    if (engine::input().backKeyDown()) {
        if (Paused) destroypausedwindow();
        else createpausedwindow();
    }
    // The arrow is decided before its timer advances, so in the frame its time runs out it is
    // still shown, and the next frame hides it.
    DisplayMissionArrow();
    ArrowTimer();
}

void GameScript::onApplicationPause(bool paused) {
    // Sending the game to the background pauses it. Coming back does not close the window, so play
    // resumes when the player chooses.
    if (!Paused && paused) createpausedwindow();
}

void GameScript::DisplayMissionArrow() {
    Mission_Control* record = missionRecord();
    MissionTracker* tracker = missionTracker();
    // Until the tracker has shown the first goal text, and in missions without an arrow, the
    // object stays as the scene has it and the timer does not start.
    if (!record || !tracker || !record->hasArrow || !tracker->InitialMissionGoalTextDisplayed) return;
    const bool show = !(MissionSuccessfulDisplayed || creditswindowsdisplayed || MissionFailedDisplayed || Paused ||
                        missionArrowTimeout || MissionDisplayed);
    setActive(missionArrow(), show);
    // ArrowTimer reads this flag later in the same frame, so it must follow what was just shown.
    missionArrowActive = show;
}

void GameScript::ArrowTimer() {
    // Time counts while the arrow is visible, so a pause does not use it up. With an arrowtime of
    // 5, three seconds before a pause leave two for afterwards.
    if (!missionArrowActive) return;
    missionArrowTimer += engine::clock().deltaTime();
    if (Mission_Control* record = missionRecord(); record && missionArrowTimer >= record->arrowtime) missionArrowTimeout = true;
}

// ---- settings ----

void GameScript::SetCross() {
    // A cross marks a setting that is off, and these keys store nonzero for off. A window without
    // one of the crosses is tolerated.
    const auto mark = [](const engine::Ref<engine::GameObject>& cross, const char* key) {
        if (auto* image = cross ? cross->getComponent<engine::Image>() : nullptr)
            image->setEnabled(engine::prefs().getInt(key) != 0);
    };
    mark(soundCross, "soundStatus");
    mark(musicCross, "musicStatus");
    mark(vibrationCross, "vibrationStatus");
}

void GameScript::ToggleSound() {
    selectionPulse();
    // Any nonzero value goes back to 0. The change is felt at the next playSound, which reads the
    // key afresh; a sound already playing is not cut here.
    engine::prefs().setInt("soundStatus", engine::prefs().getInt("soundStatus") == 0 ? 1 : 0);
    SetCross();
}

void GameScript::ToggleMusic() {
    selectionPulse();
    // Music plays on by itself, so unlike sound its source has to be started or stopped at once.
    // The choice is stored even when there is no source.
    auto* music = gameObject().getComponent<engine::AudioSource>();
    if (engine::prefs().getInt("musicStatus") != 0) {
        engine::prefs().setInt("musicStatus", 0);
        if (music) music->play();
    } else {
        engine::prefs().setInt("musicStatus", 1);
        if (music) music->stop();
    }
    SetCross();
}

void GameScript::ToggleVibration() {
    selectionPulse();
    if (engine::prefs().getInt("vibrationStatus") != 0) {
        engine::prefs().setInt("vibrationStatus", 0);
        // Sent after 0 has been stored, so the setting already reads as on at this point.
        // Switching off gets no such second pulse.
        hapticPulse(platform::HapticKind::MediumImpact);
    } else {
        engine::prefs().setInt("vibrationStatus", 1);
    }
    SetCross();
}

// ---- pause window ----

void GameScript::createpausedwindow() {
    // The check on Paused makes a repeated call harmless, which matters because the back key and
    // the application pause both lead here.
    if (MissionSuccessfulDisplayed || MissionFailedDisplayed || creditswindowsdisplayed || Paused) return;
    if (hintswindowsdisplayed) destroyHintsWindow();
    engine::Audio::setPaused(true);
    Paused = true;
    showOrHide<UI_Anim_Controllable>(child(PausedWindow, "batch1"), true);
    showOrHide<UI_Anim_Controllable>(child(PausedWindow, "batch2"), true);
    // Game time stands still from here on, so whatever must run behind or over this window needs
    // real or unscaled time.
    engine::clock().setTimeScale(0);
    setDimmer(true);
    // The knob is centred before the controls are switched off. Otherwise it would come back
    // off-centre, as the finger left it, when the window closes.
    if (auto* knob = child(ControlsWindow, "JoystickBody/JoystickHead"))
        if (auto* rect = knob->getComponent<engine::RectTransform>()) rect->setAnchoredPosition({0, 0});
    setActive(ControlsWindow, false);
    selectionPulse();
    if (engine::GameObject* skip = child(PausedWindow, "batch2/SkipLevelButton")) {
        auto* ads = gameObject().getComponent<AdsHandler>();
        // Availability is read at each opening. Without an AdsHandler, or with no ad ready, the
        // button stays visible but cannot be pressed.
        setPressable(skip, ads && ads->IsRewardedAdAvailable());
    }
}

void GameScript::destroypausedwindow() {
    // Without this guard a stray call would restart time and bring the controls back while another
    // window is up. A hint page closed by the pause is not reopened.
    if (!Paused) return;
    engine::Audio::setPaused(false);
    Paused = false;
    showOrHide<UI_Anim_Controllable>(child(PausedWindow, "batch1"), false);
    showOrHide<UI_Anim_Controllable>(child(PausedWindow, "batch2"), false);
    engine::clock().setTimeScale(1);
    setDimmer(false);
    setActive(ControlsWindow, true);
    selectionPulse();
}

// ---- mission text window ----

void GameScript::createMissionWindow(const std::string& missionText) {
    // While this flag is set, a further text is dropped and not queued.
    if (MissionDisplayed) return;
    MissionDisplayed = true;
    if (MissionWindow)
        if (auto* slide = MissionWindow->getComponent<UI_Anim_Controllable_Mission>()) slide->ShowItem();
    engine::GameObject* text = child(MissionWindow, "MissionText");
    if (auto* writer = text ? text->getComponent<TypeWriter>() : nullptr) {
        // The text is handed over before typing starts, so the writer does not begin on the
        // previous one.
        writer->missionText = missionText;
        writer->starttyping = true;
    }
}

void GameScript::destroyMissionWindow() {
    if (!MissionDisplayed) return;
    if (MissionWindow)
        if (auto* slide = MissionWindow->getComponent<UI_Anim_Controllable_Mission>()) slide->HideItem();
    engine::GameObject* text = child(MissionWindow, "MissionText");
    if (auto* writer = text ? text->getComponent<TypeWriter>() : nullptr) writer->starttyping = false;
    setActive(child(MissionWindow, "MissionWindowDisable"), false);
    // Closing may cut the text off in the middle, where the writer does not reach its end, so the
    // tracker's typing flag is cleared here.
    if (MissionTracker* tracker = missionTracker()) tracker->missionTypingOngoing = false;
}

// ---- success and failed windows ----

void GameScript::createSuccessfulWindow() {
    if (MissionSuccessfulDisplayed || creditswindowsdisplayed) return;
    PlayServicesUpdate();
    // The clock keeps running behind this window, unlike behind the pause window, so the vehicles
    // have to be stopped explicitly.
    if (engine::GameObject* controller = engine::world().find("GameController"))
        if (auto* vehicles = controller->getComponent<VehicleControl>()) vehicles->StopAllVehicles();
    playSound(MissionSuccessfulWindow);
    if (hintswindowsdisplayed) destroyHintsWindow();
    // Progress is stored as soon as the level is won, so it is kept whichever button the player
    // leaves by.
    applyProgressionRule();
    MissionSuccessfulDisplayed = true;
    setDimmer(true);
    animateAll(MissionSuccessfulWindow, kSuccessParts, true);
    // LoadYourAsyncScene hides the confetti again when the level is left.
    callOperation(MissionSuccessfulWindow.get(), "Confetti", "ShowConfetti");
    setActive(ControlsWindow, false);
    selectionPulse();
}

void GameScript::destroySuccessfulWindow() {
    if (!MissionSuccessfulDisplayed) return;
    MissionSuccessfulDisplayed = false;
    setDimmer(false);
    animateAll(MissionSuccessfulWindow, kSuccessParts, false);
    setActive(ControlsWindow, true);
    selectionPulse();
}

void GameScript::createFailedWindow() {
    if (MissionFailedDisplayed) return;
    // This can arrive a second after the loss, by when the player may have paused or opened the
    // hints. Closing the pause window also restarts time and sound, so the failed window comes up
    // in a running level.
    if (Paused) destroypausedwindow();
    if (hintswindowsdisplayed) destroyHintsWindow();
    MissionFailedDisplayed = true;
    setDimmer(true);
    animateAll(MissionFailedWindow, kFailedFrontParts, true);
    if (onHighestOpenLevel()) {
        // Shown between the two tables so that the offer keeps its place in the order of
        // appearance. It appears even with no ad ready, but then cannot be pressed.
        animate(MissionFailedWindow, kVideoNext, true);
        auto* ads = gameObject().getComponent<AdsHandler>();
        setPressable(child(MissionFailedWindow, kVideoNext.path), ads && ads->IsRewardedAdAvailable());
    }
    animateAll(MissionFailedWindow, kFailedBackParts, true);
    setActive(ControlsWindow, false);
    playSound(MissionFailedWindow);
    selectionPulse();
}

void GameScript::destroyFailedWindow() {
    if (!MissionFailedDisplayed) return;
    MissionFailedDisplayed = false;
    setDimmer(false);
    animateAll(MissionFailedWindow, kFailedFrontParts, false);
    animateAll(MissionFailedWindow, kFailedBackParts, false);
    setActive(ControlsWindow, true);
    selectionPulse();
}

void GameScript::ShowVideoAD() {
    selectionPulse();
    // This just starts the ad; its outcome is not handled in this class.
    if (auto* ads = gameObject().getComponent<AdsHandler>()) ads->ShowRewardedAd();
}

// ---- failure ----

void GameScript::gameOverSequence() {
    // Set at once, although the window follows a second later, so code that reads the flag learns
    // of the loss without delay.
    missionEnd = true;
    startRoutine(failAfterOneSecond());
}

engine::Routine GameScript::failAfterOneSecond() {
    // Real seconds pass even at time scale 0, so pausing in this moment does not hold the failed
    // window back. If the sequence is started twice, the second createFailedWindow finds its flag
    // set and returns.
    co_await engine::realSeconds(1);
    createFailedWindow();
}

// ---- hints window: the level runs on behind it ----

void GameScript::createHintsWindow() {
    // The exclusion works both ways: hints do not open over these windows, and the pause, success
    // and failed windows close the hints when they open.
    if (MissionSuccessfulDisplayed || creditswindowsdisplayed || MissionFailedDisplayed || Paused) return;
    hintswindowsdisplayed = true;
    // Clears the mission text away from the hint page, and does nothing if none was displayed.
    destroyMissionWindow();
    setActive(child(HintsWindow, "black"), true);
    animateAll(HintsWindow, kHintParts, true);
    if (auto* hints = HintsWindow ? HintsWindow->getComponent<HintWindow>() : nullptr) hints->ShowHint();
    selectionPulse();
}

void GameScript::destroyHintsWindow() {
    if (!hintswindowsdisplayed) return;
    hintswindowsdisplayed = false;
    setActive(child(HintsWindow, "black"), false);
    animateAll(HintsWindow, kHintParts, false);
    if (auto* hints = HintsWindow ? HintsWindow->getComponent<HintWindow>() : nullptr) hints->HideHint();
    selectionPulse();
}

// ---- leaving the level ----

// A second switch would queue a load behind the first that nothing ever activates, so once a
// switch has begun every further leaving request is ignored.
bool GameScript::beginLeaving() {
    // The flag is raised by LoadYourAsyncScene and not here. A caller that ends without loading,
    // as nextLevel does on the last level, therefore leaves later requests possible.
    if (startingNewScene) return false;
    selectionPulse();
    // The request may come from the pause window, with sound paused and time stopped, so both are
    // released. Paused itself is left alone, because LoadYourAsyncScene uses it to restore the
    // pause if the load fails.
    engine::Audio::setPaused(false);
    engine::clock().setTimeScale(1);
    return true;
}

void GameScript::restart() {
    // The reload goes by the scene's own name, so it also works in a scene that is not a numbered
    // level.
    if (beginLeaving()) startRoutine(LoadYourAsyncScene(engine::scenes().activeSceneName()));
}

void GameScript::nextLevel() {
    if (!beginLeaving()) return;
    const std::optional<int> level = currentLevel();
    if (!level) {
        engine::Log::warning("nextLevel: the scene \"" + engine::scenes().activeSceneName() + "\" is not a level.");
        return;
    }
    // No scene follows level 105, so the credits take its place and nothing is loaded.
    if (*level == kLastLevel) {
        if (auto* rating = gameObject().getComponent<AppRatingPrompt>()) rating->AskForRating();
        CreateCreditsWindow();
        return;
    }
    // From scene "41" this loads "42".
    startRoutine(LoadYourAsyncScene(std::to_string(*level + 1)));
}

void GameScript::LoadMainMenu() {
    if (beginLeaving()) startRoutine(LoadYourAsyncScene("Title"));
}

void GameScript::CreateCreditsWindow() {
    // The pause, hints and success windows check this flag, so raising it keeps them from opening
    // over the credits.
    creditswindowsdisplayed = true;
    destroySuccessfulWindow();
    // Has to follow destroySuccessfulWindow, which switches the controls on; the other way round
    // they would stay usable behind the credits.
    setActive(ControlsWindow, false);
    setActive(CreditsWindow, true);
    // There is no next level to go to, so the button is removed outright and not left to its
    // closing animation.
    if (engine::GameObject* next = child(MissionSuccessfulWindow, "next")) {
        if (engine::Component* heart = next->getComponent("heart")) heart->setEnabled(false);
        next->setActive(false);
    }
}

// The name is taken by value because the routine is suspended several times. A reference to a
// caller's temporary, such as the one nextLevel passes, would dangle after the first wait.
engine::Routine GameScript::LoadYourAsyncScene(std::string sceneName) {
    startingNewScene = true;
    engine::Audio::setPaused(true);
    callOperation(MissionSuccessfulWindow.get(), "Confetti", "HideConfetti");
    if (myanimator) myanimator->setBool("startfadein", true);
    std::shared_ptr<engine::SceneLoad> load = engine::scenes().loadAsync(sceneName);
    // Keeps the loaded scene from replacing this one before the fade and the ad are over.
    load->allowActivation = false;
    // Gives the fade half a second of real time before an ad may cover the screen.
    co_await engine::realSeconds(0.5);

    // Reset before the ad is requested, because the callback could run straight away and its
    // result would be lost by a later reset.
    adProcessFinished = false;
    auto* ads = gameObject().getComponent<AdsHandler>();
    if (sceneName != "Title" && ads) {
        // The ad may end after this script is gone, so the callback holds a Ref and tests it
        // before writing.
        ads->ShowInterstitialAd([self = engine::Ref<GameScript>(this)] {
            if (self) self->adProcessFinished = true;
        });
    } else {
        // The way to the title screen shows no ad, and neither does a level without an AdsHandler,
        // so the wait below depends on the load alone.
        adProcessFinished = true;
    }

    // Both sides must be ready. An ad finished at progress 0.6 waits for the load, and a load at
    // 0.9 waits for the ad. While activation is held back, 0.9 counts as loaded.
    while (!(adProcessFinished && load->progress >= 0.9f)) {
        // A scene that cannot be loaded never arrives: the engine has said why; the level stays
        // playable instead of waiting behind a black screen for good.
        if (load->failed) {
            if (myanimator) myanimator->setBool("startfadein", false);
            // Left from the pause window, the level goes back to being paused behind it rather
            // than running on under an open window.
            engine::Audio::setPaused(Paused);
            if (Paused) engine::clock().setTimeScale(0);
            // Lets the player try to leave again; with the flag still set, beginLeaving would
            // refuse.
            startingNewScene = false;
            co_return;
        }
        co_await engine::nextFrame();
    }
    // The flag startingNewScene stays set, so no second request slips in before the new scene
    // takes over.
    load->allowActivation = true;
}

// The games service hears of a won level: the world achievements, and once ever the total play
// time after the last level.
void GameScript::PlayServicesUpdate() {
    const std::optional<int> level = currentLevel();
    if (!level) return;
    PlayGamesManager* games = PlayGamesManager::Instance.get();
    engine::PrefStore& prefs = engine::prefs();
    // The key is written in the same branch that posts the score. If the service or the play time
    // counter is absent, nothing is recorded and a later win of the last level tries again.
    if (*level == kLastLevel && prefs.getInt("leaderboardTimeSet") == 0 && games && GameplayTimeTotalr::Instance) {
        // The cast drops the fraction of the total.
        games->PostGravelyardScore(static_cast<int64_t>(GameplayTimeTotalr::Instance->TimePlayedTotal));
        prefs.setInt("leaderboardTimeSet", 1);
    }
    if (!games) return;
    // Each world ends on a multiple of 15. Unlocks are sent on replays too, so one missed while
    // the service was absent can be made up by winning that level again. The last case follows
    // kLastLevel and moves with it.
    switch (*level) {
    case 15: games->UnlockCountryside(); break;
    case 30: games->UnlockOutback(); break;
    case 45: games->UnlockForest(); break;
    case 60: games->UnlockMines(); break;
    case 75: games->UnlockVolcano(); break;
    case 90: games->UnlockDesert(); break;
    case kLastLevel: games->UnlockSnow(); break;
    default: break;
    }
}

} // namespace game
