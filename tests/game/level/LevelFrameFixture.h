/*
 * Builds a level scene as JSON, writes it to the test engine's folder and loads it by name, so
 * tests drive the real level controller through real scene loading. uiObject, slidePart, growPart
 * and sirens make the pieces, and frameObjects joins them into a camera, a game controller object
 * and a canvas. The fixture registers the component types, installs the recording fakes and starts
 * the engine; startLevel then writes the scene if needed and loads it. level(), object() and
 * fillAdvert() need a level loaded first.
 */
#pragma once
// LevelFrameFixture: a small level frame for the level controller's tests — "Main Camera" with
// GameScript, the advert handler, the rating hook and a music source; a canvas with the fade,
// the dimmer, the controls, and the pause, mission, success, failed, hints and credits windows,
// each part carrying the tween its window uses (fast, linear tweens on real time) — built in
// code, written as level scenes, with audio (silent) and recording fakes for haptics, adverts and
// the review prompt.

#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/level/GameScript.h"
#include "platform/AdvertSdk.h"
#include "platform/Haptics.h"
#include "platform/InAppReview.h"
#include "platform/RecordingAdvertSdk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace level_test {

using Json = nlohmann::json;

/// A straight curve from (0, 0) to (1, 1): the weight is the progress.
inline Json linearCurve() { return Json::parse("[[0, 0, 1, 1], [1, 1, 1, 1]]"); }

/// Seconds every fixture tween takes.
inline constexpr float kTweenSeconds = 0.25f;

// Braces decide the JSON shape here: a list of pairs that each begin with a string becomes an
// object, other lists become arrays. Callers therefore wrap a single component in one more pair of
// braces to pass an array of one object.
inline Json uiObject(const std::string& name, Json components = Json::array(), Json children = Json::array(),
                     std::array<float, 2> position = {0, 0}) {
    return {{"name", name},
            {"rect", {{"anchoredPosition", {position[0], position[1]}}, {"sizeDelta", {200, 100}}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

/// A window part that slides from `position` to (0, 0).
inline Json slidePart(const std::string& name, Json children = Json::array(), std::array<float, 2> position = {0, -1200}) {
    // The end position is fixed at (0, 0) and the object's own position is the start, so a part
    // placed at (0, -1200) rises 1200 units while one at (0, 1200) comes down. Going and returning
    // take the same time.
    return uiObject(name,
                    {{{"type", "UI_Anim_Controllable"}, {"slideCurve", linearCurve()}, {"finalPosition", {0, 0}},
                      {"time", kTweenSeconds}, {"returntime", kTweenSeconds}}},
                    std::move(children), position);
}

/// A part that grows from scale 0 to 1 with one of the grow members.
inline Json growPart(const std::string& name, const std::string& type, Json extra = Json::array()) {
    Json tween = {{"type", type}, {"slideCurve", linearCurve()}, {"time", kTweenSeconds}};
    // The two grow members spell their end scale differently, FinalScale and finalScale, so the
    // key has to follow the type. The double grow also passes through 1.2 before it settles at 1.
    if (type == "UI_Anim_ControllableDoubleGrow") {
        tween["IntermediateScale"] = {1.2, 1.2, 1};
        tween["FinalScale"] = {1, 1, 1};
    } else {
        tween["finalScale"] = {1, 1, 1};
    }
    Json components = Json::array({tween});
    // Extra components go after the tween, so the tween stays first in the list.
    for (auto& c : extra) components.push_back(c);
    Json o = uiObject(name, components);
    // The part starts at scale 0, so it is invisible until its tween has run.
    o["transform"] = {{"scale", {0, 0, 0}}};
    return o;
}

inline Json sirens() {
    // Both sides share the same inner object name, so a siren is reached through its side, for
    // example SirenLeft/RotatingSiren.
    const auto siren = [](const char* side) {
        Json rotating = {{"name", "RotatingSiren"},
                         {"transform", {{"scale", {0, 0, 0}}}},
                         {"components", {{{"type", "UI_Anim_ControllableGrowSiren"}, {"slideCurve", linearCurve()},
                                          {"finalScale", {1, 1, 1}}, {"time", kTweenSeconds}}}}};
        return Json{{"name", side}, {"children", {rotating}}};
    };
    return Json::array({siren("SirenLeft"), siren("SirenRight")});
}

// Returns three root objects. The paths given to GameScript must match the names built further
// down; a renamed canvas part needs its path changed here too.
inline Json frameObjects() {
    const std::string dg = "UI_Anim_ControllableDoubleGrow";
    Json camera = {{"name", "Main Camera"},
                   {"tag", "MainCamera"},
                   {"transform", {{"position", {0, 0, -10}}}},
                   {"components",
                    {{{"type", "Camera"}},
                     {{"type", "GameScript"},
                      {"PausedWindow", "Canvas/PausedWindow"},
                      {"ControlsWindow", "Canvas/ControlsWindow"},
                      {"MissionSuccessfulWindow", "Canvas/MissionSuccessfulWindow"},
                      {"MissionFailedWindow", "Canvas/MissionFailedWindow"},
                      {"MissionWindow", "Canvas/MissionWindow"},
                      {"CreditsWindow", "Canvas/CreditsWindow"},
                      {"HintsWindow", "Canvas/HintsWindow"},
                      {"GameController", "GameController"},
                      {"soundCross", "Canvas/PausedWindow/batch1/SoundButton/Cross"},
                      {"musicCross", "Canvas/PausedWindow/batch1/MusicButton/Cross"},
                      {"vibrationCross", "Canvas/PausedWindow/batch1/VibrationButton/Cross"}},
                     {{"type", "AdsHandler"}},
                     {{"type", "AppRatingPrompt"}},
                     {{"type", "AudioSource"}, {"clip", "level_music"}, {"loop", true}}}}};
    // Each of the three buttons gets its own Cross child, which is what the soundCross, musicCross
    // and vibrationCross paths point to.
    const auto cross = [](const char* button) {
        return uiObject(button, Json::array(), {uiObject("Cross", {{{"type", "Image"}}})});
    };
    // The order matters beyond drawing: the dimmer must stay first and the controls second,
    // because both are picked by index once the list is built.
    Json canvasChildren = {
        uiObject("black", {{{"type", "Image"}, {"color", "#00000080"}}}),
        uiObject("ControlsWindow", Json::array(),
                 {uiObject("MissionArrow", {{{"type", "Image"}}}), uiObject("LeftUpDownButton"),
                  uiObject("JoystickBody", Json::array(), {uiObject("JoystickHead", Json::array(), Json::array(), {30, 40})})}),
        uiObject("PausedWindow", Json::array(),
                 {slidePart("batch1", {cross("SoundButton"), cross("MusicButton"), cross("VibrationButton")}),
                  slidePart("batch2", Json::array(), {0, 1200})}),
        [] {
            // Built as an ordinary sliding part and then given the mission window's own tween
            // type; this relies on slidePart putting the tween at index 0.
            Json w = slidePart("MissionWindow", {uiObject("MissionText"), uiObject("MissionWindowDisable")}, {0, 900});
            w["components"][0]["type"] = "UI_Anim_Controllable_Mission";
            return w;
        }(),
        uiObject("MissionSuccessfulWindow", {{{"type", "AudioSource"}, {"clip", "level_music"}}},
                 {slidePart("black"), slidePart("MenuWindow", sirens()), growPart("MissionSuccessfulTitle", "UI_Anim_ControllableGrow"),
                  growPart("restart", dg), growPart("main menu", dg), growPart("next", dg), growPart("Star_1", dg),
                  growPart("Star_2", dg), growPart("Star_3", dg), slidePart("ThumbsUp")}),
        uiObject("MissionFailedWindow", {{{"type", "AudioSource"}, {"clip", "level_music"}}},
                 {slidePart("black"), slidePart("MenuWindow", sirens()), growPart("MissionFailedTitle", "UI_Anim_ControllableGrow"),
                  growPart("restart", dg), growPart("main menu", dg), growPart("video_next", dg, {{{"type", "Button"}}}),
                  growPart("Bomb", dg)}),
        uiObject("HintsWindow", Json::array(),
                 {uiObject("black"), growPart("MenuWindow", "UI_Anim_ControllableGrow"), growPart("Exit", "UI_Anim_ControllableGrow"),
                  uiObject("HintWindowTitleHolder", Json::array(), {growPart("HintWindowTitle", "UI_Anim_ControllableGrow")})}),
        [] {
            Json w = uiObject("CreditsWindow");
            // Switched off here, before the scene is written, so a test that finds it active knows
            // the level opened it. Plain find may miss it, which is why object() has a second
            // lookup.
            w["active"] = false;
            return w;
        }(),
        uiObject("FadeBlack", {{{"type", "Image"}, {"color", "#000000"}}, {{"type", "Animator"}, {"controller", "Fade"}}}),
    };
    // Index 1 is ControlsWindow and its child 0 is MissionArrow. Inserting a part ahead of either
    // would hide the wrong object without any error.
    canvasChildren[1]["children"][0]["active"] = false; // the arrow starts hidden
    canvasChildren[0]["active"] = false;                // the dimmer starts hidden
    Json canvas = {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", canvasChildren}};
    return Json::array({camera, Json{{"name", "GameController"}}, canvas});
}

/// The skip-level button template: a UI button.
inline constexpr const char* kSkipButtonTemplate = R"({"name": "Skip",
    "rect": {"anchoredPosition": [0, -300], "sizeDelta": [400, 120]},
    "components": [{"type": "Image"}, {"type": "Button"}]})";

class LevelFrameFixture : public ::testing::Test {
protected:
    LevelFrameFixture() {
        // Types are registered before any scene is loaded, as the loader has to know the component
        // names found in the JSON.
        engine::registerRenderTypes();
        engine::registerUiTypes();
        engine::registerAudioTypes();
        engine::registerPhysicsTypes();
        game::registerGameTypes();
        namespace fs = std::filesystem;
        const fs::path shipped = GAME_ASSETS_DIR;
        fs::create_directories(eng.dir() / "animators");
        fs::create_directories(eng.dir() / "sounds");
        // Real assets are copied in, so the fade and the music are the ones the game uses.
        // copy_file throws when a source is absent, so a wrong asset folder shows up here and not
        // later as a silent level.
        fs::copy_file(shipped / "animators" / "Fade.json", eng.dir() / "animators" / "Fade.json");
        fs::copy_file(shipped / "sounds" / "level_music.wav", eng.dir() / "sounds" / "level_music.wav");
        eng.write("settings/services.json", testing_support::kServicesSettings);
        eng.write("templates/SkipLevelButton.json", kSkipButtonTemplate);
        // The fakes go in before the engine starts and before any level loads, so whatever asks
        // the platform for a service gets the recorder from the first call on.
        platform::setHaptics(&haptics);
        platform::setAdvertSdk(&adverts);
        platform::setInAppReview(&review);
        eng.start();
        // Needs the started engine, because it takes the engine's clock.
        eng->addSubsystem(std::make_unique<engine::AudioSystem>(eng->clock()));
    }
    ~LevelFrameFixture() override {
        // The platform holds plain pointers to members of this fixture. They are cleared here, in
        // the destructor's body, because the members themselves are destroyed right after it.
        platform::setHaptics(nullptr);
        platform::setAdvertSdk(nullptr);
        platform::setInAppReview(nullptr);
    }

    /// Writes a level scene of the frame (plus `extra` objects) under `name`.
    void writeLevel(const std::string& name, Json extra = Json::array()) {
        // The extra objects become further root objects behind the standard three. An existing
        // scene of the same name is replaced.
        Json objects = frameObjects();
        for (auto& o : extra) objects.push_back(o);
        eng.write("scenes/" + name + ".json", Json{{"objects", objects}}.dump());
    }

    /// Loads level `name` (written first when absent) with `highestOpen` as the highest open level.
    void startLevel(const std::string& name, int highestOpen = 1) {
        // Set before the load, so the controller already finds the value when it starts.
        engine::prefs().setInt("level_activeCount_memory", highestOpen);
        // A scene written earlier is kept, so a test can call writeLevel with extra objects first
        // and a replay loads the same file again.
        if (!std::filesystem::exists(eng.dir() / "scenes" / (name + ".json"))) writeLevel(name);
        std::string error;
        // A failed assertion leaves only this helper, and the calling test runs on; the loader's
        // own message is added to the failure.
        ASSERT_TRUE(eng->scenes().loadNow(name, &error)) << error;
    }

    // Looked up on each call, so after a scene switch it gives the new controller. A reference
    // kept from before the switch must not be used; tests that watch the old one hold an
    // engine::Ref.
    game::GameScript& level() { return *object("Main Camera").getComponent<game::GameScript>(); }

    engine::GameObject& object(const std::string& path) {
        // Active objects are tried first, then inactive ones, since closed windows such as
        // CreditsWindow are switched off and still have to be inspected.
        engine::GameObject* o = eng->world().find(path);
        if (!o) o = eng->world().findIncludingInactive(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    /// Answers the latest advert load of `kind` with a fill, and lets the handler take it.
    std::shared_ptr<platform::RecordingAdvert> fillAdvert(platform::AdvertKind kind) {
        // Goes from the newest load to the oldest. Testing before decrementing keeps the unsigned
        // index valid: with two loads it visits 1 and then 0, and with none the loop is never
        // entered.
        for (size_t i = adverts.loads.size(); i-- > 0;)
            if (adverts.loads[i].kind == kind) {
                auto advert = adverts.completeLoad(i, true);
                // One frame passes before returning, so a test can ask for the advert straight
                // away.
                eng.frames(1);
                return advert;
            }
        // Marks the test as failed but does not stop it; the caller receives null.
        ADD_FAILURE() << "no advert load of that kind";
        return nullptr;
    }

    int pulses(platform::HapticKind kind) const {
        return static_cast<int>(std::count(haptics.pulses.begin(), haptics.pulses.end(), kind));
    }

    // Declared first and therefore destroyed last, after the fakes below it. By then the
    // destructor has reset the platform pointers, so shutting the engine down finds no fake
    // through them.
    testing_support::TestEngine eng{"levelframe"};
    platform::RecordingHaptics haptics;
    platform::RecordingAdvertSdk adverts;
    platform::RecordingInAppReview review;
};

} // namespace level_test
