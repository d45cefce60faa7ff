#pragma once
// ServicesTestSettings: a services settings file with short, known ids, for tests of the adverts
// and the games service (write it into a TestEngine's assets as "settings/services.json").

namespace testing_support {

inline constexpr const char* kServicesSettings = R"({
  "adverts": {"interstitialUnitId": "unit-full", "rewardedUnitId": "unit-reward",
              "desktopSdk": {"loadSeconds": 0, "interstitialSeconds": 0.2, "rewardedSeconds": 0.2}},
  "gamesService": {"leaderboardId": "board-time",
                   "achievements": {"achievement_the_countryside_warrior": "ach-countryside",
                                    "achievement_the_outback_saviour": "ach-outback",
                                    "achievement_the_forest_champion": "ach-forest",
                                    "achievement_the_mines_guardian": "ach-mines",
                                    "achievement_the_volcano_knight": "ach-volcano",
                                    "achievement_the_desert_prince": "ach-desert",
                                    "achievement_the_snow_king": "ach-snow"}},
  "links": {"storePage": "https://example.com/store", "socialPage": "https://example.com/social"}
})";

} // namespace testing_support
