/*
 * Opens pages of the desktop games service and an advert of the desktop SDK, and checks what the
 * presenter puts on screen for them. The fixture registers the service globally, installs the
 * presenter and runs a frame; a test then opens a page, steps a frame and looks the overlay up by
 * its path in the world. Input travels the other way: a simulated click on the close button ends
 * the page in the service, and the overlay is gone a frame later. The advert also runs on real
 * time and reports through callbacks, so its test sleeps and polls as well as stepping frames.
 */
#include "game/services/ServiceOverlayPresenter.h"

#include "engine/core/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "platform/DesktopAdvertSdk.h"
#include "platform/DesktopGamesService.h"
#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace fs = std::filesystem;
using game::ServiceOverlayPresenter;

namespace {

// The shipped overlay template over a level's canvas whose button sits under the close button.
class ServiceOverlayPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerUiTypes();
        const fs::path shipped(GAME_ASSETS_DIR);
        eng.write("templates/ServiceOverlay.json", engine::readFile(shipped / "templates" / "ServiceOverlay.json").value());
        eng.write("settings/services.json", testing_support::kServicesSettings);
        // Under is stretched over the whole canvas (anchors 0 to 1, no size delta), so a click
        // that the overlay lets through lands on it wherever the close button sits.
        eng.write("scenes/12.json", R"({"objects": [{"name": "Canvas",
            "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
            "children": [{"name": "Under", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                          "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
        eng.start();
        // The same size as the canvas's reference resolution, so the pixel position in
        // clickClose() is also a position in canvas units.
        eng->input().setScreenSize({1920, 1080});
        eng->addSubsystem(std::make_unique<engine::UiSystem>(shipped / "settings" / "fonts.json"));
        ASSERT_TRUE(eng->scenes().loadNow("12"));
        eng->world().find("Canvas/Under")->getComponent<engine::Button>()->onClick.addListener([this] { ++clicksUnder; });
        platform::setGamesService(&games);
        games.activate();
        games.authenticate({});
        ServiceOverlayPresenter::install();
        eng.frames(1);
    }
    // The engine stops while the service is still registered; the global pointers are then cleared
    // so that the next test does not inherit one to this fixture's member.
    void TearDown() override {
        eng.stop();
        platform::setGamesService(nullptr);
        platform::setAdvertSdk(nullptr);
    }
    // Looked up afresh on each call and null while no page is shown. text() dereferences the
    // result unchecked, so the tests assert overlay() before they read a part.
    engine::GameObject* overlay() { return eng->world().find("ServiceOverlays/ServiceOverlay"); }
    std::string text(const char* part) {
        return overlay()->find(part)->getComponent<engine::Label>()->text;
    }
    // Press and release get a frame of their own, so the UI sees two separate input states. The
    // point is (1780, 990).
    void clickClose() {
        const engine::Vec2 close{1920 - 140, 1080 - 90};
        eng->input().mousePress(close);
        eng.frames(1);
        eng->input().mouseRelease(close);
        eng.frames(1);
    }

    testing_support::TestEngine eng{"overlay"};
    platform::DesktopGamesService games;
    int clicksUnder = 0;
};

} // namespace

TEST_F(ServiceOverlayPresenterTest, GamesScreenShowsOverTheGameAndClosesOnItsButton) {
    EXPECT_FALSE(overlay());
    games.showAchievements();
    eng.frames(1);
    ASSERT_TRUE(overlay());
    EXPECT_EQ(text("Title"), "Achievements");
    EXPECT_NE(text("Lines").find("achievement_the_snow_king: locked"), std::string::npos);

    clickClose();
    // Counted before the second click: one listener on Under serves both checks, so 0 here and 1
    // at the end prove that the same spot changed hands.
    EXPECT_EQ(clicksUnder, 0) << "the page takes the click, not the level beneath";
    EXPECT_FALSE(games.page());
    eng.frames(1);
    EXPECT_FALSE(overlay());

    clickClose();
    EXPECT_EQ(clicksUnder, 1) << "with the page gone the level's button works again";
}

TEST_F(ServiceOverlayPresenterTest, AdvertCountdownThenThePlayerCloses) {
    platform::DesktopAdvertBehaviour quick;
    quick.loadSeconds = 0;
    quick.interstitialSeconds = 0.2f;
    platform::DesktopAdvertSdk sdk(quick);
    platform::setAdvertSdk(&sdk);
    eng.frames(1); // the presenter tells the SDK a player is watching

    std::promise<std::shared_ptr<platform::Advert>> loaded;
    // The callback hands the advert over through a promise, so the test can wait for it with a
    // limit of 2 s instead of hanging if it does not come.
    sdk.load(platform::AdvertKind::Interstitial, "unit-full", {}, [&](auto a, auto) { loaded.set_value(a); });
    auto future = loaded.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    std::shared_ptr<platform::Advert> advert = future.get();
    ASSERT_TRUE(advert);
    // Atomic because the close callback may run on another thread than the one polling it below.
    std::atomic<bool> closed{false};
    advert->onClosed([&] { closed = true; });
    advert->show();
    eng.frames(1);
    ASSERT_TRUE(overlay());
    EXPECT_EQ(text("Title"), "Advert");
    // With less than 0.2 s left the text says 1 s, so the countdown rounds up to whole seconds.
    EXPECT_NE(text("Lines").find("Close in 1 s"), std::string::npos);
    EXPECT_FALSE(overlay()->find("Close")->getComponent<engine::Button>()->interactable());

    // The countdown follows real time: sleeping 350 ms outlasts its 200 ms, and one frame then
    // brings the button up to date.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    eng.frames(1);
    EXPECT_TRUE(overlay()->find("Close")->getComponent<engine::Button>()->interactable());
    EXPECT_TRUE(sdk.onScreen()) << "a watched advert waits for the player's close";
    clickClose();
    // Polls for at most 200 x 5 ms = 1 s, so a callback that does not come fails the next check
    // instead of blocking the run.
    for (int i = 0; i < 200 && !closed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(closed);
    eng.frames(1);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(clicksUnder, 0);
}

TEST_F(ServiceOverlayPresenterTest, WithoutAPresenterPagesCloseByThemselves) {
    games.showLeaderboard("board-time");
    eng.frames(1);
    ASSERT_TRUE(games.page());
    // Removing the root object takes the presenter away while a page is open. A frame later that
    // page is closed, and a page asked for afterwards is closed by the time the call returns.
    eng->world().destroy(eng->world().find("ServiceOverlays"));
    eng.frames(1);
    EXPECT_FALSE(games.page());
    games.showAchievements();
    EXPECT_FALSE(games.page());
}
