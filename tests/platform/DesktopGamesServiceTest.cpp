/*
 * Checks the desktop games service, which keeps unlocked achievements and best scores in
 * games-service.json in the engine's directory. A test writes the settings, starts the engine,
 * activates a service and signs in before it reports anything, as requests made while signed out
 * fail. Callbacks run before the call that takes them returns, so results are read straight from
 * local variables. The remaining tests cover a damaged file, a leftover temporary file and the
 * overlay pages.
 */
#include "platform/DesktopGamesService.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class DesktopGamesServiceTest : public ::testing::Test {
protected:
    // The settings are written before the engine starts, so they are in place by the time a
    // service is activated.
    void SetUp() override {
        eng.write("settings/services.json", testing_support::kServicesSettings);
        eng.start();
    }
    // Starts from InternalError, so a callback that never ran counts as a failed sign-in. It
    // writes to a local by reference, which holds only because authenticate calls it before
    // returning.
    bool signIn(DesktopGamesService& s) {
        SignInStatus status = SignInStatus::InternalError;
        s.authenticate([&](SignInStatus st) { status = st; });
        return status == SignInStatus::Success;
    }
    // Reports 100.0, full progress, which unlocks the achievement.
    bool report(DesktopGamesService& s, const std::string& id) {
        bool ok = false;
        s.reportProgress(id, 100.0, [&](bool success) { ok = success; });
        return ok;
    }
    fs::path file() const { return eng.dir() / "games-service.json"; }
    testing_support::TestEngine eng{"games"};
};

} // namespace

TEST_F(DesktopGamesServiceTest, KeepsUnlocksAndScoresInAFileBesideThePreferences) {
    DesktopGamesService service;
    service.activate();
    EXPECT_EQ(service.file(), file());
    EXPECT_FALSE(service.isAuthenticated());
    ASSERT_TRUE(signIn(service));
    EXPECT_TRUE(report(service, "ach-forest"));
    bool posted = false;
    service.reportScore(4242, "board-time", [&](bool ok) { posted = ok; });
    EXPECT_TRUE(posted);
    // 100 is below the 4242 already posted. The callback still gets true, but the file and
    // bestScore keep 4242.
    service.reportScore(100, "board-time", [&](bool ok) { posted = ok; });
    EXPECT_TRUE(posted) << "a lower score is accepted but the best stays";

    // A missing file is read as "{}", so it shows up as a failed comparison and not as a parse
    // exception.
    auto doc = nlohmann::json::parse(engine::readFile(file()).value_or("{}"));
    EXPECT_EQ(doc["achievements"], nlohmann::json::array({"ach-forest"}));
    EXPECT_EQ(doc["leaderboards"]["board-time"], 4242);

    // A second service on the same file stands for the next start of the game: what it knows must
    // have come from disk.
    DesktopGamesService nextRun;
    nextRun.activate();
    ASSERT_TRUE(signIn(nextRun));
    // Empty until the callback delivers a list. A failed load passes an empty optional, which
    // differs from a list without entries.
    std::optional<std::vector<AchievementState>> loaded;
    nextRun.loadAchievements([&](auto list) { loaded = std::move(list); });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), 7u) << "every configured achievement, completed or not";
    int completed = 0;
    for (const auto& a : *loaded)
        if (a.completed) {
            ++completed;
            EXPECT_EQ(a.id, "ach-forest");
        }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(nextRun.bestScore("board-time"), 4242);
}

TEST_F(DesktopGamesServiceTest, SignedOutOrUnknownRequestsFail) {
    DesktopGamesService service;
    service.activate();
    EXPECT_FALSE(report(service, "ach-forest")) << "signed out";
    // The check inside the callback would be skipped silently if the callback never ran, so the
    // call itself is recorded too.
    bool called = false;
    service.loadAchievements([&](auto list) {
        called = true;
        EXPECT_FALSE(list);
    });
    EXPECT_TRUE(called);
    ASSERT_TRUE(signIn(service));
    EXPECT_FALSE(report(service, "ach-nonexistent"));
    // Starts true, so the false expected below has to come from the callback.
    bool posted = true;
    service.reportScore(1, "other-board", [&](bool ok) { posted = ok; });
    EXPECT_FALSE(posted);
    // Refused requests do not create the file.
    EXPECT_FALSE(fs::exists(file())) << "nothing to keep";
}

// Does not use the fixture, whose SetUp starts the engine with settings that let the sign-in
// succeed.
TEST(DesktopGamesServiceRefusalTest, ConfiguredRefusalFailsEverySignIn) {
    std::string settings = testing_support::kServicesSettings;
    // Puts the refusal just before the leaderboardId key, with a trailing comma to keep the JSON
    // valid. If that key were not in the settings, insert would throw out_of_range.
    settings.insert(settings.find("\"leaderboardId\""), "\"desktopClient\": {\"signInFails\": true}, ");
    testing_support::TestEngine eng("games-refuse");
    eng.write("settings/services.json", settings);
    eng.start();
    DesktopGamesService service;
    service.activate();
    SignInStatus status = SignInStatus::Success;
    service.authenticate([&](SignInStatus st) { status = st; });
    EXPECT_EQ(status, SignInStatus::Canceled);
    EXPECT_FALSE(service.isAuthenticated());
}

// A damaged file is renamed to .corrupt with its contents intact, and the service goes on from an
// empty state, so the next save does not destroy what was there.
TEST_F(DesktopGamesServiceTest, CorruptFileIsMovedAsideNotOverwritten) {
    // Balanced brackets, so this is well-formed JSON that must be refused for its depth alone.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Each case pairs a file with the words its warning must contain. 1e400 is beyond the largest
    // double, about 1.8e308, and fails in parsing. 18446744073709551615 parses, but is above
    // 9223372036854775807, the largest signed 64-bit number.
    const struct {
        const char* label;
        std::string content;
        const char* problem;
    } cases[] = {
        {"not JSON", "{not json", "not valid JSON"},
        {"version as a string", R"({"version":"1","achievements":[],"leaderboards":{}})", "unknown version"},
        {"nested 50,000 lists deep", R"({"version":1,"achievements":)" + deep + R"(,"leaderboards":{}})", "nested more than"},
        {"number too large for a double", R"({"version":1,"achievements":[],"leaderboards":{"b":1e400}})", "not valid JSON"},
        {"score past the 64-bit range", R"({"version":1,"achievements":[],"leaderboards":{"b":18446744073709551615}})",
         "not a whole number that fits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::error_code ec;
        // Clears the copy left by the previous case, so the comparison below sees this one's. The
        // error code form does not throw if there is nothing to remove.
        fs::remove(eng.dir() / "games-service.json.corrupt", ec);
        engine::writeFileAtomically(file(), c.content);
        // Made anew for each case and before activate(), which is where the warnings are logged.
        engine::LogCapture log;
        DesktopGamesService service;
        service.activate();
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "is corrupt"));
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.problem));
        // The deeply nested file is over 100,000 characters long, so quoting it whole would break
        // this limit.
        for (const auto& line : log.lines()) EXPECT_LT(line.text.size(), 600u) << "quotes a short excerpt only";
        EXPECT_EQ(engine::readFile(eng.dir() / "games-service.json.corrupt").value_or(""), c.content);
        ASSERT_TRUE(signIn(service));
        EXPECT_TRUE(report(service, "ach-snow"));
        // Holds just the new unlock: nothing was taken over from the damaged file.
        EXPECT_EQ(service.unlocked(), std::set<std::string>{"ach-snow"});
    }
}

TEST_F(DesktopGamesServiceTest, WhatAKilledSaveLeftIsRemovedAtTheNextStart) {
    // A child that exits at once supplies the id of a process that has surely ended, which an
    // invented number could not promise.
    const pid_t dead = ::fork();
    // _exit leaves without running exit handlers or flushing output buffers copied from the
    // parent.
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    // The child has been waited for by now, so its id no longer belongs even to a zombie. The name
    // carries that id, which marks the file as left by a process that is gone.
    const fs::path left = eng.dir() / ("games-service.json.tmp-" + std::to_string(dead) + "-0");
    // JSON cut off in the middle, as an interrupted save would leave it.
    engine::writeFileAtomically(left, "{\"version\": 1, \"achiev");
    DesktopGamesService service;
    service.activate();
    EXPECT_FALSE(fs::exists(left));
}

// A page exists only while a presenter is set and the player is signed in; pressClose or losing
// the presenter takes it away.
TEST_F(DesktopGamesServiceTest, ScreensAreOverlayPagesWhileSomethingPresentsThem) {
    DesktopGamesService service;
    service.activate();
    service.setPresented(true);
    service.showAchievements();
    EXPECT_FALSE(service.page()) << "signed out: no screen";
    ASSERT_TRUE(signIn(service));
    report(service, "ach-countryside");
    service.showAchievements();
    auto page = service.page();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "Achievements");
    EXPECT_EQ(page->lines.size(), 7u);
    // The page lists an achievement by its configured name, not by the id it was reported with.
    EXPECT_NE(std::find(page->lines.begin(), page->lines.end(), "achievement_the_countryside_warrior: unlocked"),
              page->lines.end());
    EXPECT_TRUE(page->closable);
    service.pressClose();
    EXPECT_FALSE(service.page());

    service.showLeaderboard("board-time");
    ASSERT_TRUE(service.page());
    EXPECT_EQ(service.page()->lines, std::vector<std::string>{"No score yet"});
    // Removing the presenter drops the open page at once, so no page is left that nobody could
    // close.
    service.setPresented(false);
    EXPECT_FALSE(service.page());
    service.showAllLeaderboards();
    EXPECT_FALSE(service.page()) << "nobody can see it";
}
