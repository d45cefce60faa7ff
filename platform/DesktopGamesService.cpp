/*
 * Keeps the player's achievements and best scores in memory and mirrors them to a JSON file.
 * activate comes first: it takes over the settings, fixes the file's path and loads it;
 * authenticate then opens the gate that the loads, reports and screens check. A report that brings
 * something new changes memory and rewrites the whole file before its callback runs. The show
 * methods build a page and pass it to open, from where page hands it to whatever draws it. Only
 * the page and presented_ are guarded by a mutex, so everything else belongs on one thread.
 */
#include "platform/DesktopGamesService.h"

#include "platform/ServicesSettings.h"

#include "engine/core/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

using Json = nlohmann::json;

// Moves a file that cannot be understood out of the way, never over an earlier one, so what the
// player had can still be recovered by hand.
void moveAside(const std::filesystem::path& file, const std::string& problem) {
    // With an error code the filesystem calls report failures instead of throwing, so a bad file
    // does not stop the start.
    std::error_code ec;
    std::filesystem::path aside = file;
    aside += ".corrupt";
    // Tries ".corrupt", then ".corrupt-1", ".corrupt-2" and so on until a name is free.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        engine::Log::warning("games service: " + problem + "; could not move it aside (" + ec.message() +
                             "), starting with nothing unlocked");
        return;
    }
    engine::Log::warning("games service: " + problem + "; moved it to " + aside.string() +
                         " and starting with nothing unlocked");
}

// The file's content, or the reason it is not understood.
std::optional<std::string> parseFile(const std::string& text, std::set<std::string>& unlocked,
                                     std::map<std::string, int64_t>& best) {
    // The outputs are filled while reading, so after a reported problem they may hold part of the
    // file and must be thrown away.
    std::string error;
    const std::optional<Json> parsed = engine::parseJson(text, &error);
    if (!parsed) return error;
    const Json& doc = *parsed;
    if (!doc.is_object()) return "not a JSON object";
    auto version = doc.find("version");
    // The type is tested before get, which would throw on a string. A version written as 1.0 is
    // refused, being no integer.
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != 1) return "unknown version";
    auto a = doc.find("achievements");
    if (a == doc.end() || !a->is_array()) return "\"achievements\" is not a list";
    for (const Json& id : *a) {
        if (!id.is_string()) return "an achievement id is not a string";
        unlocked.insert(id.get<std::string>());
    }
    auto l = doc.find("leaderboards");
    if (l == doc.end() || !l->is_object()) return "\"leaderboards\" is not an object";
    for (const auto& [id, score] : l->items()) {
        // The parser keeps non-negative integers as unsigned. Without the second test
        // 9223372036854775808, one above the largest int64_t, would be read as a negative score.
        if (!score.is_number_integer() || (score.is_number_unsigned() && score.get<uint64_t>() > INT64_MAX))
            return "the score of \"" + engine::excerpt(id) + "\" is not a whole number that fits";
        best[id] = score.get<int64_t>();
    }
    return std::nullopt;
}

} // namespace

void DesktopGamesService::activate() {
    // Everything from an earlier activation goes first, including the sign-in, so one player's
    // data cannot mix with another's. Without settings the client stays inactive and authenticate
    // answers InternalError.
    signedIn_ = false;
    unlocked_.clear();
    best_.clear();
    achievements_.clear();
    const ServicesSettings* s = servicesSettings();
    active_ = s != nullptr;
    if (!active_) return;
    achievements_ = s->achievements;
    leaderboardId_ = s->leaderboardId;
    refuseSignIn_ = s->desktopSignInFails;
    // Needs a running engine, and must come before readFile, which works on file_.
    file_ = engine::Engine::current().prefs().path().parent_path() / "games-service.json";
    readFile();
    debug("activated, keeping the player's data in " + file_.string());
}

void DesktopGamesService::readFile() {
    engine::removeStaleTemporaries(file_);
    std::error_code ec;
    // No file is the normal state before the first save, so there is no warning.
    if (!std::filesystem::exists(file_, ec)) return;
    std::string error;
    std::optional<std::string> text = engine::readFile(file_, &error);
    if (!text) {
        moveAside(file_, error);
        return;
    }
    // Read into locals and moved over only when the whole file is understood, so a half-read file
    // leaves the members empty.
    std::set<std::string> unlocked;
    std::map<std::string, int64_t> best;
    if (auto problem = parseFile(*text, unlocked, best)) {
        moveAside(file_, file_.string() + " is corrupt: " + *problem);
        return;
    }
    unlocked_ = std::move(unlocked);
    best_ = std::move(best);
}

bool DesktopGamesService::writeFile() {
    // The empty list and object are spelled out because parseFile refuses a file where either is
    // missing or null, even when there is nothing to keep.
    Json doc = {{"version", 1}, {"achievements", Json::array()}, {"leaderboards", Json::object()}};
    for (const std::string& id : unlocked_) doc["achievements"].push_back(id);
    for (const auto& [id, score] : best_) doc["leaderboards"][id] = score;
    std::string error;
    if (engine::writeFileAtomically(file_, doc.dump(1, '\t') + "\n", &error)) return true;
    // The change stays in memory after a failed save, so the next write that succeeds includes it.
    engine::Log::error("games service: not saved: " + error);
    return false;
}

void DesktopGamesService::debug(const std::string& line) const {
    if (debugLog_) engine::Log::info("[GamesService] " + line);
}

void DesktopGamesService::authenticate(std::function<void(SignInStatus)> onStatus) {
    SignInStatus status = SignInStatus::Success;
    if (!active_) status = SignInStatus::InternalError;
    else if (refuseSignIn_) status = SignInStatus::Canceled;
    // A refused attempt also ends an earlier sign-in.
    signedIn_ = status == SignInStatus::Success;
    debug(signedIn_ ? "signed in" : "sign-in refused");
    if (onStatus) onStatus(status);
}

void DesktopGamesService::loadAchievements(std::function<void(std::optional<std::vector<AchievementState>>)> onLoaded) {
    if (!onLoaded) return;
    if (!signedIn_) {
        debug("achievements not loaded: signed out");
        // Nothing means the load failed, which differs from an empty list, the answer when no
        // achievements are configured.
        onLoaded(std::nullopt);
        return;
    }
    std::vector<AchievementState> states;
    // Goes through the configured achievements, so an id found only in the file is not reported.
    for (const auto& [name, id] : achievements_) states.push_back({id, unlocked_.count(id) > 0});
    onLoaded(std::move(states));
}

void DesktopGamesService::reportProgress(const std::string& achievementId, double percent, Done onDone) {
    bool ok = false;
    // Matches the configured id, not the name beside it.
    const bool known = std::any_of(achievements_.begin(), achievements_.end(),
                                   [&](const auto& a) { return a.second == achievementId; });
    // Partial progress is accepted but not stored: 99.9 succeeds and leaves the achievement
    // locked, while 100 or more unlocks it. One already unlocked succeeds without another write.
    if (!signedIn_) debug("progress not reported: signed out");
    else if (!known) debug("progress not reported: no achievement \"" + achievementId + "\"");
    else if (percent < 100.0 || unlocked_.count(achievementId)) ok = true; // nothing new to keep
    else {
        // Must come before writeFile, which saves what the members hold.
        unlocked_.insert(achievementId);
        ok = writeFile();
        debug("achievement " + achievementId + (ok ? " completed" : " completed but not saved"));
    }
    if (onDone) onDone(ok);
}

void DesktopGamesService::reportScore(int64_t score, const std::string& leaderboardId, Done onDone) {
    bool ok = false;
    // Only the configured leaderboard takes scores. The test for an empty id matters when none is
    // configured, since two empty ids would otherwise match.
    if (!signedIn_) debug("score not reported: signed out");
    else if (leaderboardId != leaderboardId_ || leaderboardId.empty())
        debug("score not reported: no leaderboard \"" + leaderboardId + "\"");
    else {
        auto it = best_.find(leaderboardId);
        // With a best of 500, a report of 500 or less succeeds without touching the file, and 501
        // is stored and written.
        if (it != best_.end() && it->second >= score) ok = true;
        else {
            best_[leaderboardId] = score;
            ok = writeFile();
        }
        debug("score " + std::to_string(score) + " reported to " + leaderboardId);
    }
    if (onDone) onDone(ok);
}

std::optional<int64_t> DesktopGamesService::bestScore(const std::string& leaderboardId) const {
    auto it = best_.find(leaderboardId);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

// Covers the configured leaderboard only and always gives one line, even with no score.
std::vector<std::string> DesktopGamesService::leaderboardLines() const {
    auto it = best_.find(leaderboardId_);
    return {it == best_.end() ? "No score yet" : "Your best: " + std::to_string(it->second)};
}

void DesktopGamesService::showLeaderboard(const std::string& leaderboardId) {
    // Signed out, the call does nothing, and a page already open stays.
    if (!signedIn_) return;
    OverlayPage p;
    p.title = "Leaderboard";
    p.lines = leaderboardId == leaderboardId_ ? leaderboardLines()
                                              : std::vector<std::string>{"No leaderboard \"" + leaderboardId + "\""};
    open(std::move(p));
}

void DesktopGamesService::showAllLeaderboards() {
    if (!signedIn_) return;
    OverlayPage p;
    p.title = "Leaderboards";
    for (const std::string& line : leaderboardLines()) p.lines.push_back(leaderboardId_ + ": " + line);
    open(std::move(p));
}

void DesktopGamesService::showAchievements() {
    if (!signedIn_) return;
    OverlayPage p;
    p.title = "Achievements";
    for (const auto& [name, id] : achievements_)
        p.lines.push_back(name + (unlocked_.count(id) ? ": unlocked" : ": locked"));
    open(std::move(p));
}

void DesktopGamesService::open(OverlayPage p) {
    // Reads the title before the page is moved from below.
    debug("showing the " + p.title + " screen");
    p.closable = true;
    std::lock_guard lock(pageMutex_);
    if (presented_) page_ = std::move(p); // else nobody can see it: it counts as seen and closed
}

std::optional<OverlayPage> DesktopGamesService::page() const {
    // Hands out a copy made under the lock, so the drawing side can keep it while the page
    // changes.
    std::lock_guard lock(pageMutex_);
    return page_;
}

void DesktopGamesService::pressClose() {
    std::lock_guard lock(pageMutex_);
    page_.reset();
}

void DesktopGamesService::setPresented(bool presented) {
    std::lock_guard lock(pageMutex_);
    presented_ = presented;
    // Drops the page as well, so an old screen does not come back when drawing resumes.
    if (!presented) page_.reset();
}

} // namespace platform
