#pragma once
// PlayGamesManager: the games-service manager. Activates the games-service client, signs the
// player in, keeps a cache of the player's completed achievements, unlocks the seven world
// achievements, posts the play time to the leaderboard and opens the service's screens. The first
// manager to start is the one for the whole run and survives scene loads; later copies remove
// themselves. Every operation that finds the player signed out starts a sign-in and drops its
// own request.
//
//   Instance                 the run's manager (empty until the first one starts)
//   unlockedAchievements     achievement id -> completed, as the service last said
//   SignIn / IsAuthenticated / LoadAchievementsCache
//   UnlockAchievement(id) and UnlockCountryside ... UnlockSnow (ids from the services settings)
//   PostGravelyardScore(score)
//   ShowGravelyardLeaderboardUI / ShowAchievementsUI / ShowLeaderboardsUI / GenerateHaptic

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PlayGamesManager final : public engine::Component {
public:
    static engine::Ref<PlayGamesManager> Instance;

    std::map<std::string, bool> unlockedAchievements;

    void SignIn();
    bool IsAuthenticated() const;
    /// `score`: whole seconds of total play time.
    void PostGravelyardScore(int64_t score);
    void UnlockCountryside();
    void UnlockOutback();
    void UnlockForest();
    void UnlockMines();
    void UnlockVolcano();
    void UnlockDesert();
    void UnlockSnow();
    void UnlockAchievement(std::string achievementId);
    void LoadAchievementsCache();
    void ShowGravelyardLeaderboardUI();
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();
    void GenerateHaptic();

    void onFirstPass() override;
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<PlayGamesManager>& t);

private:
    bool isTheManager() const { return Instance.get() == this; }
    void unlockNamed(const char* name);
    /// True when signed in; otherwise starts a sign-in, and the caller drops its request.
    bool signedInElseSignIn();
};

} // namespace game
