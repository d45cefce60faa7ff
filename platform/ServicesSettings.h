#pragma once
// ServicesSettings: the outside services' configuration in assets/settings/services.json — the
// advert unit ids, the games-service ids, the game's web links, and how the stand-ins that run on
// this machine behave.
//
//   ServicesSettings::parse / load   text or file -> settings, or nothing with the reason
//   servicesSettings()               this run's settings, read once from the current engine's
//                                    assets; null when the file is missing or malformed (one
//                                    error is logged and the services stay off)
//
// The file:
//   {"adverts": {"interstitialUnitId": "...", "rewardedUnitId": "...",
//                "desktopSdk": {"fill": true, "failToShow": false, "loadSeconds": 0.5,
//                               "interstitialSeconds": 5, "rewardedSeconds": 15}},
//    "gamesService": {"leaderboardId": "...", "achievements": {"<name>": "<id>", ...},
//                     "desktopClient": {"signInFails": false}},
//    "links": {"storePage": "https://...", "socialPage": "https://..."}}
// The "desktopSdk" and "desktopClient" sections may be left out (the defaults below apply).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// How the desktop advert SDK behaves (it stands in for a real advert network).
struct DesktopAdvertBehaviour {
    bool fill = true;                ///< false: every load ends with a no-fill error
    bool failToShow = false;         ///< true: every show fails
    float loadSeconds = 0.5f;        ///< real seconds a load takes
    float interstitialSeconds = 5;   ///< real seconds before a full-screen advert can be closed
    float rewardedSeconds = 15;      ///< real seconds a rewarded advert must be watched for its reward
};

struct ServicesSettings {
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    DesktopAdvertBehaviour desktopAdverts;

    std::string leaderboardId;
    std::vector<std::pair<std::string, std::string>> achievements; ///< (name, id), in the file's order
    bool desktopSignInFails = false; ///< the desktop games-service client refuses every sign-in

    std::string storePageUrl;
    std::string socialPageUrl;

    /// The id of the achievement of that name, or "" when the file names none.
    std::string achievementId(std::string_view name) const;

    static std::optional<ServicesSettings> parse(std::string_view text, std::string* error = nullptr);
    static std::optional<ServicesSettings> load(const std::filesystem::path& file, std::string* error = nullptr);
};

/// The settings of this run; null when they could not be read.
const ServicesSettings* servicesSettings();

} // namespace platform
