/*
 * Turns the services' JSON file into a settings object, or into one message saying which key is
 * wrong. Small helpers fetch a key, check its type and throw on a mismatch; parse() catches that
 * at its edge, so callers see an empty optional and not an exception. load() adds the file
 * reading, and servicesSettings() caches the outcome, good or bad, for the current engine's assets
 * folder.
 */
#include "platform/ServicesSettings.h"

#include "engine/core/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace platform {

namespace {

using Json = nlohmann::ordered_json; // keeps the file's order of achievements

// Longer than any advert runs; a float holds every whole second below it exactly.
constexpr double kMaxSeconds = 3600;

// Carries a message from the helpers to the catch in parse(), which saves checking a result after
// every key.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns a reference into `parent`, so the parsed document must outlive it. `where` is the dotted
// path so far, ending in a dot: "adverts." with key "desktopSdk" gives "adverts.desktopSdk must be
// an object".
const Json& section(const Json& parent, const char* key, const std::string& where) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_object()) throw Bad(where + key + " must be an object");
    return *it;
}

std::string text(const Json& parent, const char* key, const std::string& where) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_string()) throw Bad(where + key + " must be a string");
    return it->get<std::string>();
}

// A missing key leaves `out` at the default it already holds; a key that is present with another
// type, null included, is an error.
void optionalFlag(const Json& parent, const char* key, const std::string& where, bool& out) {
    auto it = parent.find(key);
    if (it == parent.end()) return;
    if (!it->is_boolean()) throw Bad(where + key + " must be true or false");
    out = it->get<bool>();
}

void optionalSeconds(const Json& parent, const char* key, const std::string& where, float& out) {
    auto it = parent.find(key);
    if (it == parent.end()) return;
    // The range is tested on the double, before narrowing to float, and as a negated "inside" test
    // so that a NaN would fail too. Both ends are allowed: 0 and 3600 pass, -0.5 and 3600.5 throw.
    if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= kMaxSeconds))
        throw Bad(where + key + " must be a number of seconds, 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
    out = it->get<float>();
}

} // namespace

std::optional<ServicesSettings> ServicesSettings::parse(std::string_view source, std::string* error) {
    try {
        std::string why;
        const std::optional<Json> parsed = engine::parseJson<Json>(source, &why);
        if (!parsed) throw Bad(why);
        const Json& doc = *parsed;
        if (!doc.is_object()) throw Bad("the file must hold one object");
        // Filled step by step but returned only at the end, so a file with one bad key yields no
        // settings at all, not a half-filled set.
        ServicesSettings s;

        const Json& adverts = section(doc, "adverts", "");
        s.interstitialUnitId = text(adverts, "interstitialUnitId", "adverts.");
        s.rewardedUnitId = text(adverts, "rewardedUnitId", "adverts.");
        // contains() comes first because section() throws on a missing key, and this section is
        // optional; without it the defaults of DesktopAdvertBehaviour stand.
        if (adverts.contains("desktopSdk")) {
            const Json& sdk = section(adverts, "desktopSdk", "adverts.");
            const std::string where = "adverts.desktopSdk.";
            optionalFlag(sdk, "fill", where, s.desktopAdverts.fill);
            optionalFlag(sdk, "failToShow", where, s.desktopAdverts.failToShow);
            optionalSeconds(sdk, "loadSeconds", where, s.desktopAdverts.loadSeconds);
            optionalSeconds(sdk, "interstitialSeconds", where, s.desktopAdverts.interstitialSeconds);
            optionalSeconds(sdk, "rewardedSeconds", where, s.desktopAdverts.rewardedSeconds);
        }

        const Json& games = section(doc, "gamesService", "");
        s.leaderboardId = text(games, "leaderboardId", "gamesService.");
        // The names are free, so only the type of each id is checked; an empty object is accepted
        // and gives no achievements.
        for (const auto& [name, id] : section(games, "achievements", "gamesService.").items()) {
            if (!id.is_string()) throw Bad("gamesService.achievements." + engine::excerpt(name) + " must be a string");
            s.achievements.emplace_back(name, id.get<std::string>());
        }
        if (games.contains("desktopClient"))
            optionalFlag(section(games, "desktopClient", "gamesService."), "signInFails",
                         "gamesService.desktopClient.", s.desktopSignInFails);

        const Json& links = section(doc, "links", "");
        s.storePageUrl = text(links, "storePage", "links.");
        s.socialPageUrl = text(links, "socialPage", "links.");
        return s;
    } catch (const std::exception& e) { // Bad, or the JSON parser's own error
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string ServicesSettings::achievementId(std::string_view name) const {
    for (const auto& [n, id] : achievements)
        if (n == name) return id;
    // An unknown name gives an empty string, which looks the same as an id left empty in the file.
    return {};
}

std::optional<ServicesSettings> ServicesSettings::load(const std::filesystem::path& file, std::string* error) {
    std::string why;
    std::optional<std::string> bytes = engine::readFile(file, &why);
    if (!bytes) {
        // A read error is passed on as readFile() worded it, while a parse error below gets the
        // file's path in front, since parse() sees only text.
        if (error) *error = why;
        return std::nullopt;
    }
    std::optional<ServicesSettings> s = parse(*bytes, &why);
    if (!s && error) *error = file.string() + ": " + why;
    return s;
}

const ServicesSettings* servicesSettings() {
    // Read once per assets folder: a run has one, tests bring their own.
    static std::filesystem::path readFrom;
    static std::optional<ServicesSettings> settings;
    static bool read = false;
    // Returns before `read` is set, so a call made too early is not remembered and the file is
    // still read once an engine exists.
    if (!engine::Engine::exists()) return nullptr;
    const std::filesystem::path file = engine::Engine::current().config().assetsDir / "settings" / "services.json";
    // The path is the cache key. A failed read is cached as well, which keeps the error to one log
    // line; edits to the same file are not picked up until another path has been read.
    if (!read || file != readFrom) {
        read = true;
        readFrom = file;
        std::string error;
        settings = ServicesSettings::load(file, &error);
        if (!settings) engine::Log::error("services settings: " + error + "; adverts and the games service are off");
    }
    // Points into the static, so a later call under another assets folder replaces what an earlier
    // pointer refers to.
    return settings ? &*settings : nullptr;
}

} // namespace platform
