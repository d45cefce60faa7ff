#pragma once
// DesktopGamesService: the games-service client that runs on this machine. The player signs in
// locally (always, unless the settings make it refuse); the achievements the services settings
// name and the one leaderboard are kept in games-service.json beside the preferences, written
// atomically; the service's screens are overlay pages. It answers every call at once, inside the
// call, so its callbacks arrive on the main thread the game calls it from.
//
//   activate()                       binds the client to the current engine's data folder and
//                                    services settings, and reads the file (a corrupt file is
//                                    moved aside, with a warning)
//   unlocked() / bestScore()         what the file holds (tests)
//   page() / pressClose() / setPresented()   the screens, for whatever draws them
//
// File: {"version": 1, "achievements": ["<id>", ...], "leaderboards": {"<id>": <best score>}}.
// A leaderboard keeps the player's highest score.

#include "platform/GamesService.h"
#include "platform/ServiceOverlay.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class DesktopGamesService final : public GamesService, public ServiceOverlay {
public:
    void setDebugLog(bool enabled) override { debugLog_ = enabled; }
    void activate() override;
    void authenticate(std::function<void(SignInStatus)> onStatus) override;
    bool isAuthenticated() const override { return signedIn_; }
    void loadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> onLoaded) override;
    void reportProgress(const std::string& achievementId, double percent, Done onDone) override;
    void reportScore(int64_t score, const std::string& leaderboardId, Done onDone) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAllLeaderboards() override;
    void showAchievements() override;

    std::optional<OverlayPage> page() const override;
    void pressClose() override;
    void setPresented(bool presented) override;

    const std::filesystem::path& file() const { return file_; }
    const std::set<std::string>& unlocked() const { return unlocked_; }
    std::optional<int64_t> bestScore(const std::string& leaderboardId) const;

private:
    void readFile();
    bool writeFile();
    void debug(const std::string& line) const;
    void open(OverlayPage page);
    std::vector<std::string> leaderboardLines() const;

    bool debugLog_ = false;
    bool active_ = false;
    bool signedIn_ = false;
    bool refuseSignIn_ = false;
    std::filesystem::path file_;
    std::vector<std::pair<std::string, std::string>> achievements_; // name, id, as configured
    std::string leaderboardId_;
    std::set<std::string> unlocked_;
    std::map<std::string, int64_t> best_;

    mutable std::mutex pageMutex_;
    std::optional<OverlayPage> page_;
    bool presented_ = false;
};

} // namespace platform
