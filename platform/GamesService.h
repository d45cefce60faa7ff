#pragma once
// GamesService: the games-service client — the player's sign-in, achievements and leaderboards,
// and the service's own screens for them.
//
//   SignInStatus, AchievementState      what the callbacks receive
//   GamesService                        the client the game calls; its callbacks arrive on the
//                                       main thread
//   gamesService() / setGamesService()  the client of this run (DesktopGamesService.h runs
//                                       here, RecordingGamesService.h is for tests)

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SignInStatus { Success, Canceled, InternalError };

struct AchievementState {
    std::string id;
    bool completed = false;
};

class GamesService {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GamesService() = default;
    virtual void setDebugLog(bool enabled) = 0;
    /// Makes the client the game's social platform; once per run, before the first sign-in.
    virtual void activate() = 0;
    virtual void authenticate(std::function<void(SignInStatus)> onStatus) = 0;
    virtual bool isAuthenticated() const = 0;
    /// The player's achievements, or nothing when they could not be loaded.
    virtual void loadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> onLoaded) = 0;
    /// `percent` 100 completes the achievement.
    virtual void reportProgress(const std::string& achievementId, double percent, Done onDone) = 0;
    virtual void reportScore(int64_t score, const std::string& leaderboardId, Done onDone) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

/// The client of this run (a DesktopGamesService made on first use).
GamesService& gamesService();
/// Replaces it (tests pass a RecordingGamesService); null restores the desktop one.
void setGamesService(GamesService* service);

} // namespace platform
