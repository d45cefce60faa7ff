/*
 * Pins down how the services settings are read: the shipped file, the JSON parser, and the shared
 * copy handed out by platform::servicesSettings(). The first three tests call load() and parse()
 * directly and need no engine. The last two start a TestEngine on its own temporary assets folder,
 * because the shared copy comes from the running engine's assets. The result of the first request,
 * good or bad, is kept, so the file must be written before it.
 */
#include "platform/ServicesSettings.h"

#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

using platform::ServicesSettings;

TEST(ServicesSettingsTest, ShippedFileNamesEveryIdAndLink) {
    std::string error;
    auto s = ServicesSettings::load(std::filesystem::path(GAME_ASSETS_DIR) / "settings" / "services.json", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->interstitialUnitId.empty());
    EXPECT_FALSE(s->rewardedUnitId.empty());
    EXPECT_FALSE(s->leaderboardId.empty());
    for (const char* name : {"achievement_the_countryside_warrior", "achievement_the_outback_saviour",
                             "achievement_the_forest_champion", "achievement_the_mines_guardian",
                             "achievement_the_volcano_knight", "achievement_the_desert_prince",
                             "achievement_the_snow_king"}) {
        // achievementId() answers an unknown name with an empty string, so this catches a missing
        // entry as well as a blank id.
        EXPECT_FALSE(s->achievementId(name).empty()) << name;
    }
    EXPECT_EQ(s->storePageUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(s->socialPageUrl.rfind("https://", 0), 0u);
}

TEST(ServicesSettingsTest, DesktopSectionsAreOptionalAndTuneTheStandIns) {
    const std::string minimal = R"({"adverts": {"interstitialUnitId": "a", "rewardedUnitId": "b"},
        "gamesService": {"leaderboardId": "l", "achievements": {}},
        "links": {"storePage": "https://s", "socialPage": "https://f"}})";
    auto s = ServicesSettings::parse(minimal);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->desktopAdverts.fill);
    EXPECT_FALSE(s->desktopAdverts.failToShow);
    EXPECT_FALSE(s->desktopSignInFails);

    // Each flag here is the opposite of its default checked above, so an ignored key would show
    // up.
    auto tuned = ServicesSettings::parse(R"({"adverts": {"interstitialUnitId": "a", "rewardedUnitId": "b",
        "desktopSdk": {"fill": false, "failToShow": true, "loadSeconds": 2, "rewardedSeconds": 30}},
        "gamesService": {"leaderboardId": "l", "achievements": {"x": "id-x"}, "desktopClient": {"signInFails": true}},
        "links": {"storePage": "https://s", "socialPage": "https://f"}})");
    ASSERT_TRUE(tuned);
    EXPECT_FALSE(tuned->desktopAdverts.fill);
    EXPECT_TRUE(tuned->desktopAdverts.failToShow);
    EXPECT_FLOAT_EQ(tuned->desktopAdverts.loadSeconds, 2);
    EXPECT_FLOAT_EQ(tuned->desktopAdverts.rewardedSeconds, 30);
    EXPECT_TRUE(tuned->desktopSignInFails);
    EXPECT_EQ(tuned->achievementId("x"), "id-x");
    EXPECT_EQ(tuned->achievementId("y"), "");
}

TEST(ServicesSettingsTest, MalformedFilesNameWhatIsWrong) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // The brackets balance, so this is well-formed JSON: the refusal must come from the nesting
    // limit, not from a syntax error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The texts with a bad adverts value have no gamesService or links, yet the error must name
    // the adverts key, so a parser that complained only about the absent sections would fail.
    // 1e300 is a valid JSON number but exceeds the float maximum of about 3.4e38.
    const Case cases[] = {
        {R"({"adverts": )" + deep + "}", "nested more than"},
        {R"({"adverts": {"interstitialUnitId": "a", "rewardedUnitId": "b", "desktopSdk": {"loadSeconds": 1e300}}})",
         "adverts.desktopSdk.loadSeconds"},
        {"{", "parse"},
        {"[]", "one object"},
        {R"({"gamesService": {}, "links": {}})", "adverts"},
        {R"({"adverts": {"interstitialUnitId": 5, "rewardedUnitId": "b"}})", "adverts.interstitialUnitId"},
        {R"({"adverts": {"interstitialUnitId": "a", "rewardedUnitId": "b", "desktopSdk": {"loadSeconds": -1}}})",
         "adverts.desktopSdk.loadSeconds"},
        {R"({"adverts": {"interstitialUnitId": "a", "rewardedUnitId": "b", "desktopSdk": {"fill": "yes"}}})",
         "adverts.desktopSdk.fill"},
        {R"({"adverts": {"interstitialUnitId": "a", "rewardedUnitId": "b"},
             "gamesService": {"leaderboardId": "l", "achievements": {"x": 1}}})", "gamesService.achievements.x"},
        {R"({"adverts": {"interstitialUnitId": "a", "rewardedUnitId": "b"},
             "gamesService": {"leaderboardId": "l", "achievements": {}}, "links": {"storePage": "https://s"}})",
         "links.socialPage"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ServicesSettings::parse(c.text, &error)) << c.text.substr(0, 200);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text.substr(0, 200) << " -> " << error;
        // The nested case is over 200000 characters long, so a message quoting its whole input
        // would fail here.
        EXPECT_LT(error.size(), 600u) << "quotes a short excerpt only";
    }
}

TEST(ServicesSettingsTest, MissingFileTurnsTheServicesOffWithOneError) {
    testing_support::TestEngine eng("settings");
    eng.start();
    engine::LogCapture log;
    EXPECT_EQ(platform::servicesSettings(), nullptr);
    EXPECT_EQ(platform::servicesSettings(), nullptr);
    // Two requests but one line: the failure is remembered too. ASSERT stops the test before
    // lines()[0] could index an empty list.
    ASSERT_EQ(log.lines().size(), 1u) << "read once";
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("services.json"), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("adverts and the games service are off"), std::string::npos);
}

TEST(ServicesSettingsTest, ReadOnceFromTheEnginesAssets) {
    testing_support::TestEngine eng("settings");
    eng.write("settings/services.json", testing_support::kServicesSettings);
    eng.start();
    const ServicesSettings* first = platform::servicesSettings();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rewardedUnitId, "unit-reward");
    // This text is not valid JSON, so a second read could not yield the same settings.
    eng.write("settings/services.json", "broken");
    EXPECT_EQ(platform::servicesSettings(), first) << "not read again";
}
