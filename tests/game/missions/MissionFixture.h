#pragma once
// MissionFixture: the level frame of LevelFrameFixture with the parts the missions read — the
// mission text with TypeWriter and the window's chime, the success countdown ("Circle" fill,
// "Countdown" digit, tick source), the clock "Time" under the controls window (label, timer,
// warning source, SecondHand and its hand) — and a "MissionController" whose record is given per
// test. Physics runs, for the detectors. The level intro is not part of it: endIntro() stands in.

#include "game/level/LevelFrameFixture.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/missions/MissionTracker.h"
#include "game/missions/Mission_Control.h"
#include "game/missions/TypeWriter.h"
#include "game/missions/timer.h"

namespace mission_test {

using level_test::Json;

inline Json* childNamed(Json& parent, const std::string& name) {
    for (auto& c : parent["children"])
        if (c["name"] == name) return &c;
    return nullptr;
}

inline Json missionFrame(float typeSpeed) {
    Json objects = level_test::frameObjects();
    objects[0]["components"][1]["CountDownTimer"] = "Canvas/CountDownTimer";
    Json& canvas = objects[2];
    Json& window = *childNamed(canvas, "MissionWindow");
    window["components"].push_back({{"type", "AudioSource"}, {"clip", "level_music"}});
    Json& text = *childNamed(window, "MissionText");
    text["components"] = {{{"type", "Label"}}, {{"type", "TypeWriter"}, {"TypeSpeed", typeSpeed}}};
    Json countdown = level_test::uiObject("CountDownTimer", {{{"type", "AudioSource"}, {"clip", "level_music"}}},
                                          {level_test::uiObject("Circle", {{{"type", "Image"}, {"fillMethod", "radial360"}}}),
                                           level_test::uiObject("Countdown", {{{"type", "Label"}}})});
    countdown["active"] = false;
    canvas["children"].push_back(countdown);
    Json clock = level_test::uiObject("Time",
                                      {{{"type", "Label"}},
                                       {{"type", "timer"}},
                                       {{"type", "AudioSource"}, {"clip", "level_music"}},
                                       {{"type", "SecondHand"}, {"hand", "Canvas/ControlsWindow/Time/Hand"},
                                        {"timerScript", "Canvas/ControlsWindow/Time"}}},
                                      {level_test::uiObject("Hand", {{{"type", "Image"}}})});
    (*childNamed(canvas, "ControlsWindow"))["children"].push_back(clock);
    return objects;
}

class MissionFixture : public level_test::LevelFrameFixture {
protected:
    MissionFixture() { eng->addSubsystem(std::make_unique<engine::PhysicsSystem>(*eng)); }

    /// Level "1": the mission frame, a "MissionController" with `recordFields` on its record, and
    /// `extra` objects.
    void startMission(Json recordFields = Json::object(), Json extra = Json::array(), float typeSpeed = 20) {
        Json objects = missionFrame(typeSpeed);
        recordFields["type"] = "Mission_Control";
        objects.push_back({{"name", "MissionController"}, {"components", {recordFields, {{"type", "MissionTracker"}}}}});
        for (auto& o : extra) objects.push_back(o);
        eng.write("scenes/1.json", Json{{"objects", objects}}.dump());
        startLevel("1");
    }

    game::MissionTracker& tracker() { return *object("MissionController").getComponent<game::MissionTracker>(); }
    game::Mission_Control& record() { return *object("MissionController").getComponent<game::Mission_Control>(); }
    game::TypeWriter& writer() { return *object("Canvas/MissionWindow/MissionText").getComponent<game::TypeWriter>(); }
    game::timer& clock() { return *object("Canvas/ControlsWindow/Time").getComponent<game::timer>(); }
    std::string clockText() { return object("Canvas/ControlsWindow/Time").getComponent<engine::Label>()->text; }
    std::string digit() { return object("Canvas/CountDownTimer/Countdown").getComponent<engine::Label>()->text; }
    float ring() { return object("Canvas/CountDownTimer/Circle").getComponent<engine::Image>()->fillAmount(); }
    bool countdownShown() { return object("Canvas/CountDownTimer").activeSelf(); }

    /// The level intro has ended.
    void endIntro() { level().cinemaEffectCompleted = true; }
    /// The intro was handled and showed nothing: the tracker tracks from the next frame.
    void skipIntro() {
        tracker().InitialMissionGoalTextDisplayed = true;
        tracker().startMissionFlag = true;
    }
    /// Runs frames until `done` holds (at most `limit`); the number of frames it took.
    template <class Pred> int framesUntil(Pred done, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            eng.frames(1);
            if (done()) return n;
        }
        return -1;
    }
    double gameTime() { return eng->clock().time(); }
};

} // namespace mission_test
