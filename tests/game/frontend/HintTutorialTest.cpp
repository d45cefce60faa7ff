// The title's hints browser: it follows the title's hints window, shows the current page 0.3 s
// after the window opens, turns pages round at both ends and keeps the page across openings.

#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/frontend/HintTutorial.h"
#include "game/frontend/Title.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using Json = nlohmann::json;

// Each name serves three times: as the page object's name, as the end of its path and as the key
// of the HintTutorial field that points to it. The order matters as well, since the tests expect
// paging to start at the first and wrap after the last.
constexpr const char* kPages[] = {"fire_truck", "fire_helicopter", "asphalt",  "arrangeObject", "drillExcavator", "wrekkingBall",
                                  "jackHammer", "roadRoller",      "battleTank", "cutTree",     "tunnelBoring"};

class HintTutorialTest : public ::testing::Test {
protected:
    // The animator file is copied because the scene's Black object names the controller "Fade" and
    // the engine here reads from its own directory.
    HintTutorialTest() {
        engine::registerRenderTypes();
        engine::registerUiTypes();
        game::registerGameTypes();
        std::filesystem::create_directories(eng.dir() / "animators");
        std::filesystem::copy_file(testing_support::shippedAssets() / "animators" / "Fade.json", eng.dir() / "animators" / "Fade.json");
        eng.start();
    }
    /// A title with a hints window holding the eleven pages; `browser` adds to the HintTutorial.
    void load(Json browser = Json::object(), bool withTitle = true) {
        Json pages = Json::array();
        Json tutorial = {{"type", "HintTutorial"}};
        for (const char* p : kPages) {
            // Pages start inactive, so a page that is found active was shown by the browser.
            pages.push_back({{"name", p}, {"active", false}});
            tutorial[p] = std::string("Canvas/HintsWindow/") + p;
        }
        // Keys given by the test are added last and replace any of the same name, so a test can
        // hand in its own "allHints".
        tutorial.update(browser);
        // The extra pair of braces makes "components" an array holding one object. The Title is
        // appended to that array below, which a plain object would not allow.
        Json camera = {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}};
        if (withTitle) camera["components"].push_back({{"type", "Title"}, {"HintsWindow", "Canvas/HintsWindow"}});
        Json canvas = {{"name", "Canvas"},
                       {"components", {{{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "Black"}, {"active", false}, {"components", {{{"type", "Image"}}, {{"type", "Animator"}, {"controller", "Fade"}}}}},
                         {{"name", "HintsWindow"}, {"components", {tutorial}}, {"children", pages}}}}};
        eng.write("scenes/t.json", Json{{"objects", {camera, canvas}}}.dump());
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
        eng.frames(1);
    }
    game::Title& title() { return *eng->world().find("Main Camera")->getComponent<game::Title>(); }
    game::HintTutorial& browser() { return *eng->world().find("Canvas/HintsWindow")->getComponent<game::HintTutorial>(); }
    /// The pages shown, by name.
    std::vector<std::string> shown() {
        // Goes through the pages in table order and takes those switched on themselves. A
        // comparison with one name therefore also proves that no other page is showing.
        std::vector<std::string> names;
        for (const char* p : kPages)
            if (eng->world().find(std::string("Canvas/HintsWindow/") + p)->activeSelf()) names.push_back(p);
        return names;
    }
    using Pages = std::vector<std::string>;
    testing_support::TestEngine eng{"hint-tutorial"};
};

TEST_F(HintTutorialTest, OpeningShowsTheFireTruckAfterAThirdOfASecondAndClosingHidesIt) {
    load();
    title().createHintsWindow();
    // The delay is 0.3 s: 16 frames of a sixtieth fall short of it, and the 4 that follow bring
    // the time to 0.33 s.
    eng.frames(16); // 0.27 s
    EXPECT_EQ(shown(), Pages{});
    eng.frames(4);
    EXPECT_EQ(shown(), Pages{"fire_truck"});
    title().destroyHintsWindow();
    eng.frames(1);
    EXPECT_EQ(shown(), Pages{});
}

TEST_F(HintTutorialTest, PagesTurnRoundAtBothEndsAndTheLastSeenComesBack) {
    load();
    title().createHintsWindow();
    eng.frames(20);
    // Walks back over the first page and on over the last, so both ends wrap. The pages turn at
    // once here, with no frame in between; only opening has a delay.
    browser().PreviousHint();
    EXPECT_EQ(shown(), Pages{"tunnelBoring"}) << "back from the first page is the last";
    browser().NextHint();
    EXPECT_EQ(shown(), Pages{"fire_truck"}) << "on from the last page is the first";
    browser().NextHint();
    EXPECT_EQ(shown(), Pages{"fire_helicopter"});

    title().destroyHintsWindow();
    eng.frames(1);
    // The browser stood at the helicopter when it closed. This moves it on to the asphalt page,
    // which is what the next opening must show.
    browser().NextHint(); // turned while closed: remembered, not shown
    EXPECT_EQ(shown(), Pages{});
    title().createHintsWindow();
    eng.frames(20);
    EXPECT_EQ(shown(), Pages{"asphalt"});
}

TEST_F(HintTutorialTest, ReopeningWithinTheDelayShowsThePageOnceAfterTheReopening) {
    load();
    title().createHintsWindow();
    eng.frames(10);
    title().destroyHintsWindow();
    eng.frames(1);
    title().createHintsWindow();
    // 21 frames have passed since the first opening, 0.35 s, but only 10 since the second, 0.17 s.
    // A delay left over from the first would already have shown the page.
    eng.frames(10); // 0.3 s after the first opening, not after the second
    EXPECT_EQ(shown(), Pages{});
    eng.frames(10);
    EXPECT_EQ(shown(), Pages{"fire_truck"});
}

TEST_F(HintTutorialTest, AStoredListAndValuesWithoutAPage) {
    // The scene's own order; moveObject has no page in the title.
    load({{"allHints", {"cutTree", "moveObject"}}});
    title().createHintsWindow();
    eng.frames(20);
    EXPECT_EQ(shown(), Pages{"cutTree"});
    // Turning to an entry without a page still hides the one before it, so nothing at all is left
    // showing.
    browser().NextHint();
    EXPECT_EQ(shown(), Pages{});
}

TEST_F(HintTutorialTest, AnEmptyListOrNoTitleIsSaidOnceAndNothingBreaks) {
    // Starts capturing before the first load, so that messages logged while the scene starts are
    // counted too.
    engine::LogCapture log;
    load({{"allHints", Json::array()}});
    title().createHintsWindow();
    eng.frames(20);
    browser().NextHint();
    browser().PreviousHint();
    EXPECT_EQ(shown(), Pages{});
    // Opening the window and both page turns met the empty list, yet it may be logged just once.
    EXPECT_EQ(log.count("allHints"), 1);

    // Loads the scene again with the usual pages but no Title on the camera. There is no window to
    // follow then, so turning a page shows nothing.
    load(Json::object(), false);
    eng.frames(20);
    browser().NextHint();
    EXPECT_EQ(shown(), Pages{});
    EXPECT_EQ(log.count("no Title"), 1);
}

} // namespace
