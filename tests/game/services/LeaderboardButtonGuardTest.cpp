/*
 * Checks that the guard brings its button in line with the games service's sign-in state once a
 * frame, and that a guard on an object without a Button logs an error with the object's path.
 */
#include "game/services/LeaderboardButtonGuard.h"
#include "game/services/ServicesTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "platform/RecordingGamesService.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

TEST(LeaderboardButtonGuardTest, ButtonIsPressableExactlyWhileSignedIn) {
    engine::registerUiTypes();
    game::registerServicesTypes();
    testing_support::TestEngine eng("guard");
    eng.write("scenes/Title.json", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "LeaderboardButton", "components": [{"type": "Button"}, {"type": "LeaderboardButtonGuard"}]},
        {"name": "Unguarded", "components": [{"type": "LeaderboardButtonGuard"}]}]}]})");
    eng.start();
    platform::RecordingGamesService service;
    platform::setGamesService(&service);
    // Capturing starts before the load because the missing Button is reported while the scene
    // loads.
    engine::LogCapture log;
    ASSERT_TRUE(eng->scenes().loadNow("Title"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'Canvas/Unguarded' has no Button"));
    auto* button = eng->world().find("Canvas/LeaderboardButton")->getComponent<engine::Button>();

    eng.frames(1);
    EXPECT_FALSE(button->interactable()) << "signed out";
    service.signedIn = true; // the client reports signed in
    // The guard looks at the service during a frame, so the new state does not reach the button
    // before the next one.
    EXPECT_FALSE(button->interactable());
    eng.frames(1);
    EXPECT_TRUE(button->interactable()) << "the first frame after";
    service.signedIn = false;
    eng.frames(1);
    EXPECT_FALSE(button->interactable());
    // The service is a local, so it is unset before it goes away.
    platform::setGamesService(nullptr);
}
