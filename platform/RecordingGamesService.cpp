/*
 * Writes each call as one line of text and then answers on the caller's thread, before the call
 * returns. The line goes in before the callback runs, so calls made from inside a callback appear
 * after the one that caused them. The answers come from public fields, which a test can change
 * between calls.
 */
#include "platform/RecordingGamesService.h"

#include <cstdio>

namespace platform {

void RecordingGamesService::setDebugLog(bool enabled) { calls.push_back(std::string("setDebugLog ") + (enabled ? "on" : "off")); }

void RecordingGamesService::activate() { calls.push_back("activate"); }

void RecordingGamesService::authenticate(std::function<void(SignInStatus)> onStatus) {
    calls.push_back("authenticate");
    // Set before the callback, so isAuthenticated() already agrees with the status it receives; an
    // answer other than Success also clears an earlier sign-in.
    signedIn = signInAnswer == SignInStatus::Success;
    if (onStatus) onStatus(signInAnswer);
}

void RecordingGamesService::loadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> onLoaded) {
    calls.push_back("loadAchievements");
    if (onLoaded) onLoaded(achievements);
}

void RecordingGamesService::reportProgress(const std::string& achievementId, double percent, Done onDone) {
    char figure[32];
    // %g drops trailing zeros and keeps six significant digits: 100.0 is written as "100",
    // 33.3333333 as "33.3333".
    std::snprintf(figure, sizeof figure, "%g", percent);
    calls.push_back("reportProgress " + achievementId + " " + figure);
    if (onDone) onDone(reportsSucceed);
}

void RecordingGamesService::reportScore(int64_t score, const std::string& leaderboardId, Done onDone) {
    calls.push_back("reportScore " + std::to_string(score) + " " + leaderboardId);
    if (onDone) onDone(reportsSucceed);
}

void RecordingGamesService::showLeaderboard(const std::string& leaderboardId) { calls.push_back("showLeaderboard " + leaderboardId); }
void RecordingGamesService::showAllLeaderboards() { calls.push_back("showAllLeaderboards"); }
void RecordingGamesService::showAchievements() { calls.push_back("showAchievements"); }

} // namespace platform
