/*
 * Wraps the games service for the rest of the game. The first pass settles which manager stays and
 * activates the client; the second pass signs in, and a successful sign-in reloads the achievement
 * cache. Unlocks go from a world name to an id in the settings, then through the cache and the
 * sign-in check to the service. Answers come through callbacks, and those that touch the manager
 * hold a Ref and test it first.
 */
#include "game/services/PlayGamesManager.h"

#include "game/level/Haptic.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "platform/GamesService.h"
#include "platform/ServicesSettings.h"

#include <array>

namespace game {

namespace {

// The names of the world achievements' ids in the services settings, in world order.
constexpr std::array<const char*, 7> kWorldAchievements{
    "achievement_the_countryside_warrior", "achievement_the_outback_saviour", "achievement_the_forest_champion",
    "achievement_the_mines_guardian",      "achievement_the_volcano_knight",  "achievement_the_desert_prince",
    "achievement_the_snow_king"};

} // namespace

engine::Ref<PlayGamesManager> PlayGamesManager::Instance;

// These names are how the operations are found at run time. PostGravelyardScore is not registered
// here, so it is meant for direct C++ calls.
void PlayGamesManager::describe(engine::TypeBuilder<PlayGamesManager>& t) {
    t.op("SignIn", &PlayGamesManager::SignIn)
        .op("UnlockCountryside", &PlayGamesManager::UnlockCountryside)
        .op("UnlockOutback", &PlayGamesManager::UnlockOutback)
        .op("UnlockForest", &PlayGamesManager::UnlockForest)
        .op("UnlockMines", &PlayGamesManager::UnlockMines)
        .op("UnlockVolcano", &PlayGamesManager::UnlockVolcano)
        .op("UnlockDesert", &PlayGamesManager::UnlockDesert)
        .op("UnlockSnow", &PlayGamesManager::UnlockSnow)
        .op("UnlockAchievement", &PlayGamesManager::UnlockAchievement)
        .op("LoadAchievementsCache", &PlayGamesManager::LoadAchievementsCache)
        .op("ShowGravelyardLeaderboardUI", &PlayGamesManager::ShowGravelyardLeaderboardUI)
        .op("ShowAchievementsUI", &PlayGamesManager::ShowAchievementsUI)
        .op("ShowLeaderboardsUI", &PlayGamesManager::ShowLeaderboardsUI)
        .op("GenerateHaptic", &PlayGamesManager::GenerateHaptic);
}

void PlayGamesManager::onFirstPass() {
    if (Instance && !isTheManager()) {
        engine::world().destroy(&gameObject());
        return;
    }
    // Set before the settings check, so Instance is valid even when the services are off and its
    // operations can still be called.
    Instance = this;
    engine::world().dontDestroyOnLoad(gameObject());
    const platform::ServicesSettings* settings = platform::servicesSettings();
    if (!settings) return; // the services are off (the settings said why)
    // A missing id is reported here at start because UnlockAchievement later returns silently on
    // an empty one.
    for (const char* name : kWorldAchievements)
        if (settings->achievementId(name).empty())
            engine::Log::error(std::string("services settings: gamesService.achievements has no \"") + name +
                               "\"; that achievement cannot be unlocked");
    platform::GamesService& client = platform::gamesService();
    client.setDebugLog(true);
    client.activate();
    engine::Log::info("Google Play Games Activated");
}

void PlayGamesManager::onSecondPass() {
    // A duplicate must not sign in as well, since its object is already marked for destruction.
    if (isTheManager()) SignIn();
}

void PlayGamesManager::SignIn() {
    if (!platform::servicesSettings()) return;
    // The Ref lets the answer arrive after the manager is gone: the result is still logged, and
    // only the cache load is skipped.
    platform::gamesService().authenticate([self = engine::Ref<PlayGamesManager>(this)](platform::SignInStatus status) {
        if (status != platform::SignInStatus::Success) {
            engine::Log::warning("Android Sign-In Failed");
            return;
        }
        engine::Log::info("Android Sign-In Successful");
        if (self) self->LoadAchievementsCache();
    });
}

bool PlayGamesManager::IsAuthenticated() const { return platform::gamesService().isAuthenticated(); }

void PlayGamesManager::LoadAchievementsCache() {
    // Cleared at once, not when the answer comes, so during the load, or after a failed one, no
    // achievement counts as unlocked and an unlock request goes to the service again.
    unlockedAchievements.clear();
    platform::gamesService().loadAchievements(
        [self = engine::Ref<PlayGamesManager>(this)](std::optional<std::vector<platform::AchievementState>> loaded) {
            if (!loaded || !self) return;
            for (const platform::AchievementState& a : *loaded) self->unlockedAchievements[a.id] = a.completed;
            engine::Log::info("Achievement Cache Loaded");
        });
}

// Returns false even though a sign-in has just been started; the caller's request is not kept, so
// the player has to repeat it.
bool PlayGamesManager::signedInElseSignIn() {
    if (IsAuthenticated()) return true;
    SignIn();
    return false;
}

void PlayGamesManager::UnlockAchievement(std::string achievementId) {
    if (achievementId.empty()) return;
    auto known = unlockedAchievements.find(achievementId);
    // Checked before the sign-in test, so an achievement known to be complete neither starts a
    // sign-in nor sends a report. An id that is absent from the cache, or stored as false, goes
    // on.
    if (known != unlockedAchievements.end() && known->second) return;
    if (!signedInElseSignIn()) return;
    // 100.0 is the progress in percent, which completes the achievement in one report.
    platform::gamesService().reportProgress(
        achievementId, 100.0, [self = engine::Ref<PlayGamesManager>(this), achievementId](bool success) {
            if (!success) {
                engine::Log::warning("Achievement Unlock Failed");
                return;
            }
            // Recorded only on success, so after a failed report the next call for the same id
            // tries again.
            if (self) self->unlockedAchievements[achievementId] = true;
            engine::Log::info("Achievement Unlocked: " + achievementId);
        });
}

// Turns a settings name into an id. With the services off nothing happens, not even a sign-in
// attempt.
void PlayGamesManager::unlockNamed(const char* name) {
    const platform::ServicesSettings* settings = platform::servicesSettings();
    if (!settings) return;
    UnlockAchievement(settings->achievementId(name));
}

// The index in each of these must match the order of kWorldAchievements; reordering that table
// would make a world unlock another world's achievement.
void PlayGamesManager::UnlockCountryside() { unlockNamed(kWorldAchievements[0]); }
void PlayGamesManager::UnlockOutback() { unlockNamed(kWorldAchievements[1]); }
void PlayGamesManager::UnlockForest() { unlockNamed(kWorldAchievements[2]); }
void PlayGamesManager::UnlockMines() { unlockNamed(kWorldAchievements[3]); }
void PlayGamesManager::UnlockVolcano() { unlockNamed(kWorldAchievements[4]); }
void PlayGamesManager::UnlockDesert() { unlockNamed(kWorldAchievements[5]); }
void PlayGamesManager::UnlockSnow() { unlockNamed(kWorldAchievements[6]); }

// Not queued while signed out: that score is dropped, and a later call has to send a new one. The
// callback captures nothing, so it does not depend on the manager's lifetime.
void PlayGamesManager::PostGravelyardScore(int64_t score) {
    if (!signedInElseSignIn()) return;
    const platform::ServicesSettings* settings = platform::servicesSettings();
    platform::gamesService().reportScore(score, settings ? settings->leaderboardId : std::string(), [](bool success) {
        if (success) engine::Log::info("Score Submitted Successfully");
        else engine::Log::warning("Score Submission Failed");
    });
}

void PlayGamesManager::ShowGravelyardLeaderboardUI() {
    // Comes before the sign-in check, so the press is felt even when it only starts a sign-in. The
    // two screens below keep the same order.
    GenerateHaptic();
    if (!signedInElseSignIn()) return;
    const platform::ServicesSettings* settings = platform::servicesSettings();
    platform::gamesService().showLeaderboard(settings ? settings->leaderboardId : std::string());
}

void PlayGamesManager::ShowAchievementsUI() {
    GenerateHaptic();
    if (!signedInElseSignIn()) return;
    platform::gamesService().showAchievements();
}

void PlayGamesManager::ShowLeaderboardsUI() {
    GenerateHaptic();
    if (!signedInElseSignIn()) return;
    platform::gamesService().showAllLeaderboards();
}

void PlayGamesManager::GenerateHaptic() { hapticPulse(platform::HapticKind::Selection); }

} // namespace game
