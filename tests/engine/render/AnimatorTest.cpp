/*
 * Runs Animator components through controllers written as JSON and checks the state, pose, event
 * calls and warnings that result. A test sets parameters, which by themselves move nothing, and
 * then steps time with advance() or whole engine frames, where transitions are taken and clips are
 * played. The animated() helper builds the object, its event counter and its animator in the
 * fixture's world. Tests that add a renderer or a child afterwards call onEnabled() again before
 * they look at the pose.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <functional>
#include <sstream>

using namespace engine;
using render_test::RenderFixture;

namespace {

// Counts the operations animation events call on its object.
struct EventCounter : Component {
    int hits = 0;
    int starts = 0;
    void hit() { ++hits; }
    void start() { ++starts; }
    // The names given here are what the "op" entries of a clip's events refer to, so they must
    // match the controller JSON.
    static void describe(TypeBuilder<EventCounter>& t) { t.op("hit", &EventCounter::hit).op("start", &EventCounter::start); }
};

// An enemy-like controller: bools run / attack / die, trigger hurt, float animSpeed on the run
// state, int lives.
const char* kEnemy = R"({
  "parameters": [{"name": "run", "type": "bool"}, {"name": "attack", "type": "bool"}, {"name": "die", "type": "bool"},
                 {"name": "hurt", "type": "trigger"}, {"name": "animSpeed", "type": "float", "default": 1},
                 {"name": "lives", "type": "int", "default": 3}],
  "states": [
    {"name": "idle", "clip": {"length": 1, "curves": [{"property": "scale.x", "keys": [[0, 1], [1, 2]]}]},
     "transitions": [{"to": "run", "conditions": [{"parameter": "run", "is": true}]},
                     {"to": "attack", "conditions": [{"parameter": "attack", "is": true}]}]},
    {"name": "run", "speedParameter": "animSpeed",
     "clip": {"length": 2, "curves": [{"property": "position.x", "keys": [[0, 0], [2, 4]]}]},
     "transitions": [{"to": "idle", "conditions": [{"parameter": "run", "is": false}]},
                     {"to": "idle", "conditions": [{"parameter": "animSpeed", "greater": 5}]}]},
    {"name": "attack", "clip": {"length": 1, "events": [{"time": 0, "op": "start"}, {"time": 0.5, "op": "hit"}]},
     "transitions": [{"to": "idle", "exitTime": 0.75, "conditions": [{"parameter": "attack", "is": false}]}]},
    {"name": "hurt", "clip": {"length": 0.5, "loop": false},
     "transitions": [{"to": "idle", "exitTime": 1}]},
    {"name": "dead", "clip": {"length": 1, "loop": false}}
  ],
  "anyState": [{"to": "dead", "conditions": [{"parameter": "die", "is": true}]},
               {"to": "dead", "conditions": [{"parameter": "lives", "equals": 0}]},
               {"to": "hurt", "conditions": [{"parameter": "hurt"}]}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { ComponentRegistry::instance().add<EventCounter>(); }
    /// A clean engine (the old one goes first: engines are current in the order they were made).
    void restart() {
        // Assigning the result of make_unique straight away would build the new engine while the
        // old one was still alive. The counter pointer refers to the old world until animated() is
        // called again.
        fixture.reset();
        fixture = std::make_unique<RenderFixture>();
    }
    // Takes the controller through a file and load(), as a game would, rather than handing over
    // parsed JSON. The check on the result is an EXPECT because a fatal ASSERT can only be used in
    // a function returning void.
    Animator& animated(const std::string& controllerJson, const std::string& name = "c") {
        std::filesystem::create_directories(f().eng.dir() / "animators");
        f().eng.write("animators/" + name + ".json", controllerJson);
        GameObject& o = f().eng->world().createObject("enemy");
        counter = &o.addComponent<EventCounter>();
        auto& a = o.addComponent<Animator>();
        std::string error;
        a.controller = AnimatorController::load(name, &error);
        EXPECT_TRUE(a.controller) << error;
        a.onEnabled(); // the controller was set after the component started
        return a;
    }
    RenderFixture& f() { return *fixture; }
    std::unique_ptr<RenderFixture> fixture = std::make_unique<RenderFixture>();
    // Set by animated() to the counter on the newest object, and null before the first call.
    EventCounter* counter = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    struct Step {
        const char* action; // "bool name 1", "trigger name", "float name v", "int name v", "wait seconds"
        const char* state;  // expected after it
    };
    // A setter leaves the state as it was and the next wait takes the transition, so each change
    // is followed by a short wait. In the fourth script die is still true when hurt is fired, yet
    // the move to hurt is expected: an any-state entry leading to the current state does not block
    // the ones listed after it. In the last, 0.5 s into attack is short of 0.75, and 0.3 s more
    // passes it.
    const std::vector<std::vector<Step>> scripts = {
        {{"wait 0.5", "idle"}, {"bool run 1", "idle"}, {"wait 0.02", "run"}, {"bool run 0", "run"}, {"wait 0.02", "idle"}},
        {{"trigger hurt", "idle"}, {"wait 0.02", "hurt"}, {"wait 0.3", "hurt"}, {"wait 0.3", "idle"}, {"wait 0.3", "idle"}},
        {{"bool run 1", "idle"}, {"wait 0.1", "run"}, {"float animSpeed 6", "run"}, {"wait 0.02", "idle"}},
        {{"bool die 1", "idle"}, {"wait 0.02", "dead"}, {"trigger hurt", "dead"}, {"wait 0.5", "hurt"}},
        {{"int lives 1", "idle"}, {"wait 0.1", "idle"}, {"int lives 0", "idle"}, {"wait 0.02", "dead"}},
        // Leaving attack waits for the exit point (0.75 of the clip), loop after loop.
        {{"bool attack 1", "idle"}, {"wait 0.02", "attack"}, {"bool attack 0", "attack"}, {"wait 0.5", "attack"},
         {"wait 0.3", "idle"}},
    };
    // Each script gets a new engine and its own controller name, so no parameter or state is
    // carried over from the one before.
    for (size_t s = 0; s < scripts.size(); ++s) {
        restart();
        Animator& a = animated(kEnemy, "enemy" + std::to_string(s));
        for (const Step& step : scripts[s]) {
            std::istringstream in(step.action);
            std::string verb, name;
            float v = 0;
            in >> verb >> name >> v;
            // For "bool run 1" the name is run and v is 1. For "wait 0.5" the number lands in name
            // and v stays 0, which is why the last branch reads the seconds from name.
            if (verb == "bool") a.setBool(name, v != 0);
            else if (verb == "trigger") a.setTrigger(name);
            else if (verb == "float") a.setFloat(name, v);
            else if (verb == "int") a.setInteger(name, static_cast<int>(v));
            else a.advance(std::stof(name));
            EXPECT_EQ(a.currentStateName(), step.state) << "script " << s << " after " << step.action;
        }
    }
}

TEST_F(AnimatorTest, TriggerIsUsedUpByTheTransitionItFires) {
    Animator& a = animated(kEnemy);
    a.setTrigger("hurt");
    a.advance(0.01f);
    EXPECT_TRUE(a.isInState("hurt"));
    EXPECT_FALSE(a.getBool("hurt"));
    // Longer than the 0.5 s hurt clip, so its exit point at 1 is passed. A trigger still set would
    // send the animator into hurt again through the any-state list.
    a.advance(0.6f);
    EXPECT_TRUE(a.isInState("idle")) << "no second hurt";
}

TEST_F(AnimatorTest, EventsCallOperationsOncePerPassIncludingTimeZero) {
    Animator& a = animated(kEnemy);
    a.setBool("attack", true);
    a.advance(0.01f); // enters attack
    // The step that enters a state does not play its clip, so even the event at time 0 has to wait
    // for the next step.
    EXPECT_EQ(counter->starts, 0);
    a.advance(0.2f);
    EXPECT_EQ(counter->starts, 1) << "the event at 0 fires on the first step of the state";
    EXPECT_EQ(counter->hits, 0);
    for (int i = 0; i < 100; ++i) a.advance(0.02f); // to 2.2 s into the looping clip
    // The clip is 1 s long. By 2.2 s the event at 0.5 has been passed at 0.5 and 1.5, and the
    // event at 0 at 0, 1 and 2.
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(counter->starts, 3);
}

TEST_F(AnimatorTest, ClipsDriveTransformChannelsAndSpeedScalesThem) {
    Animator& a = animated(kEnemy);
    Transform& t = a.transform();
    a.advance(0.5f);
    // The idle curve goes from 1 to 2 over one second, so half a second gives 1.5.
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-5f);
    a.setBool("run", true);
    a.advance(0.01f);
    a.setFloat("animSpeed", 2);
    a.speed = 0.5f;
    a.advance(0.5f); // rate 2 * 0.5 = 1: half a unit per... 0.5 s of a 2 s clip over 4 units
    // At rate 1, half a second is a quarter of the 2 s clip, and a quarter of the 4 units is 1.
    EXPECT_NEAR(t.localPosition().x, 1.f, 1e-4f);
    // Only the state's own speed counts here: 2 s over animSpeed 2 is 1 s. The animator's speed of
    // 0.5 is left out, or the answer would be 2 s.
    EXPECT_NEAR(a.currentStateLength(), 1.f, 1e-5f) << "clip length over the state's speed (animSpeed 2)";
    EXPECT_NEAR(a.currentStateNormalizedTime(), 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, UnscaledAnimatorPlaysAtTimeScaleZeroAndGameTimeOneStandsStill) {
    for (auto mode : {Animator::UpdateMode::GameTime, Animator::UpdateMode::UnscaledTime}) {
        restart();
        Animator& a = animated(kEnemy, mode == Animator::UpdateMode::GameTime ? "game" : "real");
        a.updateMode = mode;
        f().eng->clock().setTimeScale(0);
        f().eng.frames(30, 1.f / 60.f);
        // Thirty frames of 1/60 s are half a second of real time, which takes idle's scale from 1
        // to 1.5. With game time stopped it stays at the first key, 1.
        const float expected = mode == Animator::UpdateMode::UnscaledTime ? 1.5f : 1.f;
        EXPECT_NEAR(a.transform().localScale().x, expected, 1e-3f) << static_cast<int>(mode);
    }
}

TEST_F(AnimatorTest, RestartsInTheDefaultStateOnActivationKeepingParameters) {
    Animator& a = animated(kEnemy);
    a.setBool("run", true);
    a.advance(0.5f);
    a.advance(0.5f);
    ASSERT_TRUE(a.isInState("run"));
    a.gameObject().setActive(false);
    a.advance(0.1f);
    a.gameObject().setActive(true);
    EXPECT_TRUE(a.isInState("idle"));
    EXPECT_NEAR(a.transform().localScale().x, 1.f, 1e-5f) << "the first pose is shown at once";
    EXPECT_TRUE(a.getBool("run"));
    // Activation resets the state but not the run flag, so a single frame is enough to take the
    // transition again.
    f().eng.frames(1);
    EXPECT_TRUE(a.isInState("run"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    Animator& a = animated(kEnemy);
    f().eng.frames(15);
    const float held = a.transform().localScale().x;
    a.setEnabled(false);
    f().eng.frames(15);
    // Compared exactly, since a disabled animator must not write the scale at all.
    EXPECT_EQ(a.transform().localScale().x, held);
}

TEST_F(AnimatorTest, UnknownParameterIsWarnedAboutOnce) {
    Animator& a = animated(kEnemy);
    // The capture has to exist before the first use of the name, because only that use is expected
    // to log.
    LogCapture log;
    a.setBool("flying", true);
    a.setBool("flying", false);
    EXPECT_FALSE(a.getBool("flying"));
    int warnings = 0;
    // Adds 1 for each line that holds the quoted name. Two sets and one get all use the unknown
    // name, yet the total must be 1.
    for (const auto& line : log.lines()) warnings += line.text.find("'flying'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, ShippedFadeControllerFadesTheImageOutAndBackToBlack) {
    // Reads the controller that ships with the game, so an edit to its states, flags or timing can
    // fail this test.
    std::ifstream in(testing_support::shippedAssets() / "animators" / "Fade.json");
    std::stringstream text;
    text << in.rdbuf();
    Animator& a = animated(text.str(), "Fade");
    a.updateMode = Animator::UpdateMode::UnscaledTime;
    auto& image = a.gameObject().addComponent<SpriteRenderer>();
    // The renderer was added after animated() had already called this, so it is called again to
    // have the clip's first pose on the image before any frame runs.
    a.onEnabled();
    EXPECT_EQ(image.color.a, 1) << "black from the first frame";
    f().eng->clock().setTimeScale(0); // a fade runs on real time, through pauses
    a.setBool("startfadeout", true);
    f().eng.frames(15);
    // A wide band: it shows that the fade is under way without fixing the exact frame or the shape
    // of the curve.
    EXPECT_GT(image.color.a, 0.2f);
    EXPECT_LT(image.color.a, 0.8f);
    f().eng.frames(30);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_TRUE(a.isInState("Clear"));
    a.setBool("startfadein", true);
    // The startfadeout flag is never cleared, so from here on the controller has to cope with both
    // flags being true.
    f().eng.frames(40);
    EXPECT_EQ(image.color.a, 1);
    f().eng.frames(40);
    EXPECT_EQ(image.color.a, 1) << "stays black while both flags are set";
}

TEST_F(AnimatorTest, BadControllersGiveClearErrors) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message is matched as a part of the full error, so text around it may change. Those
    // that begin with a place, such as "states 0: transitions 0:", also fix how the error leads to
    // the faulty entry.
    const Case cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "a", "transitions": [{"to": "b"}]}]})", "states 0: transitions 0: no state named \"b\""},
        {R"({"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "x", "is": true}]}]}]})",
         "no parameter named \"x\""},
        {R"({"parameters": [{"name": "x", "type": "float"}], "states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "x", "equals": 1}]}]}]})",
         "\"equals\" is for int parameters"},
        {R"({"parameters": [{"name": "x", "type": "colour"}], "states": [{"name": "a"}]})", "unknown type \"colour\""},
        {R"({"states": [{"name": "a", "clip": {"curves": [{"property": "rotation", "keys": [[1, 0], [0, 1]]}]}}]})",
         "clip: curves 0: key times must not go down"},
        {R"({"states": [{"name": "a", "clip": {"sprites": [{"frames": [[0, "nosuchsprite"]]}]}}]})", "sprite 'nosuchsprite'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::fromJson(nlohmann::json::parse(c.json), "bad", &error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(AnimatorTest, SpriteFramesAndActiveFlagsFollowTheClip) {
    // The sprites must exist before the controller is loaded, since a frame naming an unknown
    // sprite makes the load fail.
    f().rectSprite("frame0", 10, 10);
    f().rectSprite("frame1", 20, 10);
    GameObject& child = f().eng->world().createObject("Flame");
    Animator& a = animated(R"({"states": [{"name": "burn", "clip": {"length": 1,
        "sprites": [{"frames": [[0, "frame0"], [0.5, "frame1"]]}],
        "curves": [{"path": "Flame", "property": "active", "keys": [[0, 0], [0.25, 1], [0.75, 0]]}]}}]})");
    // The curve's path "Flame" names a child of the animated object, and that object exists only
    // once animated() has returned. The later onEnabled() lets the animator take in both the child
    // and the renderer.
    child.setParent(&a.gameObject());
    auto& r = a.gameObject().addComponent<SpriteRenderer>();
    a.onEnabled();
    struct Sample {
        float at;
        const char* sprite;
        bool flameOn;
    };
    float now = 0;
    // The active flag holds its last key instead of blending. Blending would give 0.4 at 0.1 s,
    // where the flame must be off, and 0.3 at 0.6 s, where it must be on, so no single threshold
    // could fit both. The sample at 1.3 s wraps to 0.3 s and shows that the loop turns the flame
    // on again.
    for (Sample s : {Sample{0.1f, "frame0", false}, {0.3f, "frame0", true}, {0.6f, "frame1", true}, {0.8f, "frame1", false},
                     {1.3f, "frame0", true}}) {
        // Sample times count from the start of the clip, so only the difference from the last one
        // is played.
        a.advance(s.at - now);
        now = s.at;
        ASSERT_TRUE(r.sprite);
        EXPECT_EQ(r.sprite->name(), s.sprite) << s.at;
        EXPECT_EQ(child.activeSelf(), s.flameOn) << s.at;
    }
}

// A pose that stands still (a clip held at its end, a state at rate 0) is kept from frame to
// frame: whatever else moves a target in between, the next frame puts the clip's value back, as
// if it were worked out afresh; a pose already in place is not written again.
TEST_F(AnimatorTest, HeldPoseIsPutBackAfterAnyOtherChangeAndLeftAloneOtherwise) {
    // Drives every position and scale axis, the rotation and the alpha, so a change to one of them
    // has a clip value to go back to. The rate parameter lets the test stop the state anywhere in
    // the clip.
    const char* held = R"({"parameters": [{"name": "rate", "type": "float", "default": 1}],
      "states": [{"name": "hold", "speedParameter": "rate", "clip": {"length": 1, "loop": false, "curves": [
        {"property": "position.x", "keys": [[0, 0], [1, 2]]}, {"property": "position.y", "keys": [[0, 0], [1, 3]]},
        {"property": "position.z", "keys": [[0, 0], [1, 4]]}, {"property": "rotation", "keys": [[0, 0], [1, 30]]},
        {"property": "scale.x", "keys": [[0, 1], [1, 2]]}, {"property": "scale.y", "keys": [[0, 1], [1, 3]]},
        {"property": "scale.z", "keys": [[0, 1], [1, 4]]}, {"property": "color.a", "keys": [[0, 1], [1, 0.5]]}]}}]})";
    struct Change {
        const char* what;
        std::function<void(Transform&, SpriteRenderer&)> make;
    };
    // At the clip's end position and scale are both (2, 3, 4), so an axis entry there differs from
    // the pose in that axis alone. A check that skipped one axis would miss it.
    const Change changes[] = {
        {"position.x", [](Transform& t, SpriteRenderer&) { t.setLocalPosition({9, 3, 4}); }},
        {"position.y", [](Transform& t, SpriteRenderer&) { t.setLocalPosition({2, 9, 4}); }},
        {"position.z", [](Transform& t, SpriteRenderer&) { t.setLocalPosition({2, 3, 9}); }},
        {"world position", [](Transform& t, SpriteRenderer&) { t.setPosition({-5, -6, 0}); }},
        {"rotation", [](Transform& t, SpriteRenderer&) { t.setLocalRotation(90); }},
        {"scale.x", [](Transform& t, SpriteRenderer&) { t.setLocalScale({9, 3, 4}); }},
        {"scale.y", [](Transform& t, SpriteRenderer&) { t.setLocalScale({2, 9, 4}); }},
        {"scale.z", [](Transform& t, SpriteRenderer&) { t.setLocalScale({2, 3, 9}); }},
        {"color.a", [](Transform&, SpriteRenderer& r) { r.color.a = 0.9f; }},
        {"negative zero", [](Transform& t, SpriteRenderer&) { t.setLocalRotation(-0.f); }},
    };
    for (const float rate : {1.f, 0.f}) // held at the end; standing still part way through
        for (const Change& c : changes) {
            restart();
            Animator& a = animated(held);
            auto& r = a.gameObject().addComponent<SpriteRenderer>();
            a.onEnabled();
            // The rate is still its default 1 during this step. Two seconds run past the end of
            // the 1 s clip, while half a second stops midway, where the rate of 0 set next keeps
            // it.
            a.advance(rate == 0 ? 0.5f : 2.f);
            a.setFloat("rate", rate);
            a.advance(0.1f);
            Transform& t = a.transform();
            const Vec3 position = t.localPosition(), scale = t.localScale();
            const float rotation = t.localRotation(), alpha = r.color.a;
            // The count belongs to the class, not to one transform, so an equal reading after the
            // step means that no transform was counted as edited.
            const uint64_t edits = Transform::edits();
            a.advance(0.1f);
            EXPECT_EQ(Transform::edits(), edits) << "a pose in place is not written again";
            c.make(t, r);
            a.advance(0.1f);
            EXPECT_EQ(t.localPosition(), position) << c.what << " at rate " << rate;
            EXPECT_EQ(t.localScale(), scale) << c.what;
            // Compares the bits because -0 and 0 are equal as floats, and a wrong sign of zero
            // would go unseen.
            EXPECT_EQ(std::bit_cast<uint32_t>(t.localRotation()), std::bit_cast<uint32_t>(rotation)) << c.what;
            EXPECT_EQ(r.color.a, alpha) << c.what;
        }
}

TEST_F(AnimatorTest, HeldPoseMovesOnWhenTheStateOrItsRateChanges) {
    Animator& a = animated(kEnemy);
    a.setBool("run", true);
    a.advance(0.01f);
    a.setFloat("animSpeed", 0);
    a.advance(0.5f);
    const float still = a.transform().localPosition().x;
    a.advance(0.5f);
    EXPECT_EQ(a.transform().localPosition().x, still);
    a.setFloat("animSpeed", 1);
    a.advance(0.5f);
    // The run curve covers 4 units in 2 s, so half a second at rate 1 adds 1 to the place where it
    // stood still.
    EXPECT_NEAR(a.transform().localPosition().x, still + 1.f, 1e-4f);
    a.setBool("run", false); // back to idle, whose clip time is the same 0 as a fresh start
    // A step of no length still takes the transition.
    a.advance(0);
    a.transform().setLocalScale({5, 5, 1});
    // No time passes and the state stays the same, yet the scale of 5 must go back to 1, the key
    // at time 0.
    a.advance(0);
    EXPECT_NEAR(a.transform().localScale().x, 1.f, 1e-5f);
}

} // namespace
