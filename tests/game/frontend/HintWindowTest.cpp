// The level's hint window: the page of the level's hint shows once the window has grown in and
// goes as it closes; a level without a hint keeps its button disabled; a level that needs no
// hint has no button at all.

#include "game/level/LevelFrameFixture.h"

#include "engine/ui/Button.h"
#include "game/frontend/HintWindow.h"

namespace {

using level_test::Json;

// Builds a level scene by editing the frame fixture's JSON, then opens and closes the hint window
// through the level and reads the pages and the button back from the world. Each test calls
// startLevelWithHint first, since that writes the scene and starts the level the later calls work
// on. Time passes only through eng.frames, sixty frames to the second, so the frame counts place
// each check before or after the 0.15 s at which a page appears.
class HintWindowTest : public level_test::LevelFrameFixture {
protected:
    /// A level whose hint window carries HintWindow with `hint`, two pages and a hint button in
    /// the controls window (with useHint's `hintRequired`).
    void startLevelWithHint(const std::string& hint, bool hintRequired = true) {
        // A local copy, so each test edits its own scene. The canvas is taken by position: index 2
        // must stay the canvas in the fixture's object list.
        Json objects = level_test::frameObjects();
        Json& canvas = objects[2];
        for (Json& window : canvas["children"]) {
            if (window["name"] == "ControlsWindow")
                window["children"].push_back(level_test::uiObject(
                    "HintButton", {{{"type", "Image"}}, {{"type", "Button"}}, {{"type", "useHint"}, {"hintRequired", hintRequired}}}));
            // The controls window has its button by now and stops here; only HintsWindow goes on
            // to receive pages and the component.
            if (window["name"] != "HintsWindow") continue;
            for (const char* page : {"FireTruckPage", "TankPage"}) {
                Json p = level_test::uiObject(page);
                // Pages start inactive, so a page found active was shown by the window and not by
                // the scene.
                p["active"] = false;
                window["children"].push_back(p);
            }
            // This replaces the window's whole component list. Only two pages are bound, which is
            // why a hint such as mineBuster has no page to show.
            window["components"] = {{{"type", "HintWindow"},
                                     {"hint", hint},
                                     {"hintButton", "Canvas/ControlsWindow/HintButton"},
                                     {"fire_truck", "Canvas/HintsWindow/FireTruckPage"},
                                     {"battleTank", "Canvas/HintsWindow/TankPage"}}};
        }
        eng.write("scenes/7.json", Json{{"objects", objects}}.dump());
        startLevel("7", 7);
    }
    bool pageShown(const char* page) { return object(std::string("Canvas/HintsWindow/") + page).activeSelf(); }
    engine::Button* hintButton() {
        engine::GameObject* o = eng->world().find("Canvas/ControlsWindow/HintButton");
        return o ? o->getComponent<engine::Button>() : nullptr;
    }
};

TEST_F(HintWindowTest, TheLevelsPageShowsOnceTheWindowHasGrownInAndGoesWithIt) {
    startLevelWithHint("battleTank");
    eng.frames(2);
    EXPECT_TRUE(hintButton()->interactable());
    level().createHintsWindow();
    eng.frames(6); // 0.1 s
    EXPECT_FALSE(pageShown("TankPage")) << "not before 0.15 s";
    eng.frames(6);
    EXPECT_TRUE(pageShown("TankPage"));
    EXPECT_FALSE(pageShown("FireTruckPage"));
    level().destroyHintsWindow();
    EXPECT_FALSE(pageShown("TankPage"));
}

TEST_F(HintWindowTest, AWindowClosedBeforeItsPageAppearsLeavesThePageHidden) {
    startLevelWithHint("battleTank");
    eng.frames(2);
    level().createHintsWindow();
    // Three frames are 0.05 s, so the window closes before its page is due; the twenty frames
    // after that run well past the moment it would have appeared.
    eng.frames(3);
    level().destroyHintsWindow();
    eng.frames(20);
    EXPECT_FALSE(pageShown("TankPage"));
}

TEST_F(HintWindowTest, ALevelWithoutAHintDisablesTheButtonAndShowsNoPage) {
    startLevelWithHint("noHint");
    eng.frames(2);
    ASSERT_NE(hintButton(), nullptr);
    EXPECT_FALSE(hintButton()->interactable());
    level().createHintsWindow();
    eng.frames(20);
    EXPECT_FALSE(pageShown("TankPage"));
    EXPECT_FALSE(pageShown("FireTruckPage"));
    EXPECT_FALSE(hintButton()->interactable());
}

TEST_F(HintWindowTest, ALevelThatNeedsNoHintHasNoHintButton) {
    startLevelWithHint("fireTruck", false);
    eng.frames(1);
    // The button object is still found in the world; it is inactive, not removed.
    EXPECT_FALSE(eng->world().find("Canvas/ControlsWindow/HintButton")->activeSelf());
}

TEST_F(HintWindowTest, APageLeftUnsetIsReportedOnceAndShowsNothing) {
    startLevelWithHint("mineBuster");
    eng.frames(1);
    engine::LogCapture log;
    // Each pass keeps the window open for 12 frames, 0.2 s, so the page falls due both times and a
    // report per opening would count 2.
    for (int i = 0; i < 2; ++i) {
        level().createHintsWindow();
        eng.frames(12);
        level().destroyHintsWindow();
    }
    EXPECT_EQ(log.count("mineBuster"), 1);
}

} // namespace
