// The shipped hint windows and credits: level "1" shows its hint page from the hint button; the
// title's browser turns its eleven pages; the credits after the last level roll through their
// viewport and go back to the title behind a loading screen; the privacy policy's link is a web
// address, which a headless run logs instead of opening.

#include "support/ShippedGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/CreditsScroll.h"
#include "game/frontend/HintTutorial.h"
#include "game/frontend/HintWindow.h"
#include "game/frontend/Title.h"
#include "game/level/GameScript.h"

#include <gtest/gtest.h>

namespace {

class HintsAndCredits : public testing_support::ShippedGameTest {
protected:
    void SetUp() override { startEngine(); }
    // Fires the click handlers directly, with no pointer or hit test, and does not ask whether the
    // button is interactable; a test that cares must check that first. The path has to name an
    // object with a Button, as the pointer is used unchecked.
    void press(const std::string& path) { find(path).getComponent<engine::Button>()->onClick.invoke(); }
};

TEST_F(HintsAndCredits, LevelOnesHintButtonOpensItsPage) {
    loadScene("1");
    frames(2);
    auto& hints = *find("Canvas/HintsWindow").getComponent<game::HintWindow>();
    EXPECT_EQ(hints.hint, game::HintTypes::moveObject) << "the level's own page over the frame's none";
    ASSERT_TRUE(find("Canvas/ControlsWindow/HintButton").getComponent<engine::Button>()->interactable());
    press("Canvas/ControlsWindow/HintButton");
    frames(15);
    EXPECT_TRUE(find("Canvas/HintsWindow/moveObject").activeSelf());
    press("Canvas/HintsWindow/Exit");
    // No frame runs after the press, so the click handler itself has to hide the page.
    EXPECT_FALSE(find("Canvas/HintsWindow/moveObject").activeSelf());
}

TEST_F(HintsAndCredits, EveryLevelFramePageAndTheTitlesElevenAreSet) {
    loadScene("1");
    auto& level = *find("Canvas/HintsWindow").getComponent<game::HintWindow>();
    // Pointers to members let one loop read three differently named page fields of the same
    // window.
    for (auto page : {&game::HintWindow::fire_truck, &game::HintWindow::battleTank, &game::HintWindow::mineBuster})
        EXPECT_TRUE(level.*page);
    loadScene("Title");
    frames(1);
    auto& browser = *find("Canvas/HintsWindow").getComponent<game::HintTutorial>();
    ASSERT_TRUE(browser.title);
    find("Main Camera").getComponent<game::Title>()->createHintsWindow();
    frames(20);
    EXPECT_TRUE(find("Canvas/HintsWindow/fire_truck").activeSelf());
    // The browser opened on fire_truck; stepping back from there must show tunnelBoring and hide
    // the page it left, both within the click.
    press("Canvas/HintsWindow/MenuWindow/Previous");
    EXPECT_TRUE(find("Canvas/HintsWindow/tunnelBoring").activeSelf());
    EXPECT_FALSE(find("Canvas/HintsWindow/fire_truck").activeSelf());
}

TEST_F(HintsAndCredits, TheLastLevelsCreditsRollAndLeadBackToTheTitle) {
    loadScene("1");
    frames(2);
    find("Main Camera").getComponent<game::GameScript>()->CreateCreditsWindow();
    frames(1);
    auto& text = *find("Canvas/CreditsWindow/CreditsViewport/CreditsText").getComponent<engine::RectTransform>();
    const float start = text.anchoredPosition().y;
    // The text starts lower by its own height: one 800 units high begins near y = -800. The
    // tolerance of 1.5 leaves room for the unit it may have rolled in the frame already run.
    EXPECT_NEAR(start, -text.rect().height, 1.5) << "from just below the viewport";
    frames(60);
    // 60 units in 60 frames is one unit a frame, measured from the position read above.
    EXPECT_NEAR(text.anchoredPosition().y, start + 60, 1);

    press("Canvas/CreditsWindow/MainMenuButton");
    frames(30);
    EXPECT_TRUE(find("Canvas/CreditsWindow/Loading").activeSelf());
    EXPECT_EQ(eng->scenes().activeSceneName(), "1");
    // At 60 frames a second the bar's 1.5 s take 90 frames, so the 150 here leave 60 to spare, on
    // top of the 30 already run.
    frames(150); // the bar is full after a second and a half
    EXPECT_EQ(eng->scenes().activeSceneName(), "Title");
}

TEST_F(HintsAndCredits, ThePrivacyLinkIsTheStorePageAndAHeadlessRunOnlyLogsIt) {
    loadScene("Title");
    frames(1);
    find("Main Camera").getComponent<game::Title>()->ShowPrivacyWindow();
    frames(2);
    auto& text = find("Canvas/PrivacyPolicyWindow/PrivacyViewport/Content");
    const engine::TextLayout* layout = text.getComponent<engine::Label>()->layout();
    ASSERT_NE(layout, nullptr);
    const engine::TextRun* link = nullptr;
    float lineTop = 0, lineHeight = 0;
    // A run knows only its x and width, so the top and height of its line are kept with it. With
    // several links the last one found is used.
    for (const engine::TextLine& line : layout->lines)
        for (const engine::TextRun& run : line.runs)
            if (!run.link.empty()) {
                link = &run;
                lineTop = line.y;
                lineHeight = line.height;
            }
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->link, "https://play.google.com/store/apps/details?id=com.diggerworks.game");
    auto& rect = *text.getComponent<engine::RectTransform>();
    const float scale = find("Canvas").getComponent<engine::Canvas>()->scaleFactor();
    const engine::FloatRect r = rect.rect();
    // Aims at the middle of the link. The layout is in scaled pixels with y growing downwards, the
    // rect in canvas units with y growing upwards, hence the division by scale and the subtraction
    // from the top edge. With scale 2, a rect from y = -100 and 200 high, and a line at 40 that is
    // 20 high, the middle is 50 / 2 = 25 below the top at 100, so y = 75.
    const engine::Vec2 at = rect.localToScreen().apply(
        {r.x + (link->x + link->width / 2) / scale, r.y + r.height - (lineTop + lineHeight / 2) / scale});
    engine::LogCapture log;
    // Press and release fall in separate frames at the same point, so the engine sees the button
    // go down and then come up over the link.
    eng->input().mousePress(at);
    frames(1);
    eng->input().mouseRelease(at);
    frames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "would open " + link->link));
}

} // namespace
