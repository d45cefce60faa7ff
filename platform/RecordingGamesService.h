#pragma once
// RecordingGamesService: a games-service client for tests. It writes every call to `calls` as a
// line ("authenticate", "reportProgress <id> 100", "reportScore <score> <leaderboard>",
// "showAchievements", ...) and answers at once with the outcomes the test set.

#include "platform/GamesService.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class RecordingGamesService final : public GamesService {
public:
    void setDebugLog(bool enabled) override;
    void activate() override;
    void authenticate(std::function<void(SignInStatus)> onStatus) override;
    bool isAuthenticated() const override { return signedIn; }
    void loadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> onLoaded) override;
    void reportProgress(const std::string& achievementId, double percent, Done onDone) override;
    void reportScore(int64_t score, const std::string& leaderboardId, Done onDone) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAllLeaderboards() override;
    void showAchievements() override;

    SignInStatus signInAnswer = SignInStatus::Success;         ///< what authenticate() reports
    std::optional<std::vector<AchievementState>> achievements = std::vector<AchievementState>{}; ///< what loadAchievements() gives
    bool reportsSucceed = true;                                 ///< what the reports answer
    bool signedIn = false;                                      ///< set by a successful sign-in
    std::vector<std::string> calls;
};

} // namespace platform
