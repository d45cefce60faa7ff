/*
 * Keeps typed key-value preferences in one sorted map and carries them to and from a JSON file.
 * Construction loads: the text is parsed into a separate map that becomes the live one only when
 * the whole file is sound; otherwise the file is moved aside and the store starts empty. Reads
 * look a key up by type and fall back, while writes and deletes that alter something meet in
 * changed(), which marks the store dirty and takes a new version number. save() splits the map
 * back into one section per type and clears the dirty mark only once the file is written.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <fcntl.h>

namespace engine {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// A file must carry exactly this number. Raising it makes parseStore refuse the files already on
// disk, and load() then sets them aside, unless the parser also learns to read the older form.
constexpr int kFormatVersion = 1;

// JSON has no infinities or NaN; these stand for them in the "floats" section.
constexpr std::string_view kNaN = "nan";
constexpr std::string_view kInfinity = "inf";
constexpr std::string_view kMinusInfinity = "-inf";

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

Json encodeFloat(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
    // The double nearest a float is the float itself, and the JSON writer prints doubles so that
    // they read back unchanged: the float survives bit for bit.
    return static_cast<double>(value);
}

std::optional<float> decodeFloat(const Json& value) {
    if (value.is_number()) {
        double d = value.get<double>();
        // The range is checked before the cast, since converting a double beyond float's range is
        // undefined: 1e39 is refused, the largest float being about 3.4e38. Written as a negated
        // <= so that a NaN would fail as well.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
        return static_cast<float>(d);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
        if (text == kInfinity) return std::numeric_limits<float>::infinity();
        if (text == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> decodeInt(const Json& value) {
    // Unsigned is tested first because is_number_integer() is true for it too. Read as int64,
    // 18446744073709551615 would turn into -1 and pass the range check below. A number written as
    // 3.0 is held as a float and matches neither test.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (value.is_number_integer()) {
        auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

// Fills `out` from the file's text; returns what is wrong with it, or nothing when it is sound.
std::optional<std::string> parseStore(const std::string& text, Values& out) {
    std::string error;
    std::optional<Json> parsed = parseJson(text, &error);
    if (!parsed) return "it is " + error;
    const Json& doc = *parsed;
    if (!doc.is_object()) return "it is not a JSON object";
    auto version = doc.find("version");
    if (version == doc.end()) return "it has no \"version\"";
    // The type test must come before get: a string would make get throw, and 1.5 would be cut to 1
    // and pass for the right version.
    if (!version->is_number_integer() || version->get<std::int64_t>() != kFormatVersion)
        return "its \"version\" is " + excerpt(*version) + ", not " + std::to_string(kFormatVersion);
    // Only "version" is required; an absent section just adds no keys. An unknown member fails the
    // file instead of being skipped, because the next save would write the file without it.
    for (const auto& [member, section] : doc.items()) {
        if (member == "version") continue;
        if (member != "ints" && member != "floats" && member != "strings")
            return "it has an unexpected member \"" + excerpt(member) + "\"";
        if (!section.is_object()) return "its \"" + member + "\" is not an object";
        for (const auto& [key, value] : section.items()) {
            // Named again for the lambda: not every compiler here captures structured bindings.
            auto bad = [&, &member = member, &key = key, &value = value](const char* expected) {
                return "its \"" + member + "\" entry \"" + excerpt(key) + "\" is " + excerpt(value) + ", not " + expected;
            };
            // One map holds the keys of all three sections, so without this check a key in both
            // "ints" and "floats" would silently take the value of whichever section is read last.
            if (out.contains(key)) return "its key \"" + excerpt(key) + "\" appears in two sections";
            if (member == "ints") {
                auto i = decodeInt(value);
                if (!i) return bad("an int");
                out[key] = *i;
            } else if (member == "floats") {
                auto f = decodeFloat(value);
                if (!f) return bad("a float");
                out[key] = *f;
            } else {
                if (!value.is_string()) return bad("a string");
                out[key] = value.get<std::string>();
            }
        }
    }
    return std::nullopt;
}

// rename() that never replaces `to`; false with errno set (EEXIST when `to` is taken).
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel tests for `to` and renames in a single step, so no file can appear there in
    // between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL comes from a file system without the flag, ENOSYS from a kernel without the call. Any
    // other error, EEXIST among them, is final and its errno is left for the caller.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // This file system cannot refuse to replace by itself; check first.
    struct stat info {};
    // lstat does not follow links, so a symbolic link whose target is missing still counts as
    // taken.
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the bad file out of the way, never over an earlier one, so the player's data can still be
// recovered by hand while the game goes on with defaults.
void setAside(const std::filesystem::path& file, const std::string& problem) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    // For prefs.json this tries prefs.json.corrupt, then prefs.json.corrupt-1, -2 and so on,
    // building each name afresh from `file`. Only EEXIST is worth another name; any other error
    // ends the attempt with the file left in place.
    for (int n = 1; !renameNoReplace(file, aside); ++n) {
        if (errno != EEXIST) {
            Log::warning(problem + "; could not move it aside (" + std::strerror(errno) +
                         "), so the next save replaces it; starting with default preferences");
            return;
        }
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
    }
    Log::warning(problem + "; moved it to " + quoted(aside) + " and starting with default preferences");
}

// Decides whether a write changes anything. Floats are compared by their bits: with ==, a stored
// NaN would never equal itself and each repeated write would dirty the store, while writing -0
// over 0 would be dropped as no change.
bool sameValue(const Values::mapped_type& a, const Values::mapped_type& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

void PrefStore::load() {
    // Called ahead of the early return below, so it runs even when the store file does not exist.
    removeStaleTemporaries(file_);
    std::error_code ec;
    // Only a definite "not found" counts as a new store. A status that fails for another reason,
    // such as a directory without permission, goes on to the read, whose failure is then reported.
    // The error_code overload keeps status from throwing.
    if (std::filesystem::status(file_, ec).type() == std::filesystem::file_type::not_found) return;

    std::string error;
    std::optional<std::string> text = readFile(file_, &error);
    if (!text) {
        setAside(file_, "preferences: " + error);
        return;
    }
    // parseStore may fail after filling part of its output, so it works on a local map and a bad
    // file leaves nothing behind in values_.
    Values loaded;
    if (auto problem = parseStore(*text, loaded)) {
        setAside(file_, "preferences file " + quoted(file_) + " is corrupt: " + *problem);
        return;
    }
    values_ = std::move(loaded);
    version_ = nextVersion();
}

// Null for an absent key and also for one that holds another type, since get_if answers null on a
// mismatch: after setInt("a", 1), getFloat("a", 2) gives 2. The pointer leads into the map, so it
// must not be kept across a write or delete of that key.
template <typename T>
const T* PrefStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefStore::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string PrefStore::getString(std::string_view key, std::string fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : fallback;
}

// All three setters end here. Storing the value already held returns before changed(), so a
// setting written again every frame neither dirties the store nor makes caches read again. A value
// of another type replaces the old one under the same key.
void PrefStore::assign(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!sameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        return;
    }
    changed();
}

void PrefStore::setInt(std::string_view key, int value) { assign(key, value); }
void PrefStore::setFloat(std::string_view key, float value) { assign(key, value); }
void PrefStore::setString(std::string_view key, std::string_view value) { assign(key, std::string(value)); }

bool PrefStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Removing an absent key alters no answer, so neither dirty_ nor version_ moves.
    if (it == values_.end()) return;
    values_.erase(it);
    changed();
}

void PrefStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    changed();
}

// Any code that alters values_ after loading has to call this: CachedPref goes by the version
// alone, and a change made without a new number would leave it answering with the old value.
void PrefStore::changed() {
    dirty_ = true;
    version_ = nextVersion();
}

bool PrefStore::save() {
    // The library takes this list for an object because each element is a pair that starts with a
    // string. The sections are created as objects up front so that an empty one is written as {};
    // parseStore would refuse null.
    Json doc = {{"version", kFormatVersion},
                {"ints", Json::object()},
                {"floats", Json::object()},
                {"strings", Json::object()}};
    Json& ints = doc["ints"];
    Json& floats = doc["floats"];
    Json& strings = doc["strings"];
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) floats[key] = encodeFloat(*f);
        else strings[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 would make the writer throw and lose the whole save; replace it instead.
    std::string text = doc.dump(1, '\t', false, Json::error_handler_t::replace);
    text += '\n';

    std::string error;
    if (!writeFileAtomically(file_, text, &error)) {
        Log::error("preferences not saved: " + error);
        return false;
    }
    // version_ stays as it is: saving changes no value, so what caches hold is still right.
    dirty_ = false;
    return true;
}

std::filesystem::path PrefStore::defaultPath(std::string_view appName) {
    // getenv answers null for an unset variable, and a string_view must not be built from null.
    // Unset and empty look the same to the code below.
    auto env = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::filesystem::path xdg = env("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / appName / "prefs.json";
    // An unset or empty XDG_DATA_HOME makes an empty path, which is not absolute, so it arrives
    // here just as a relative one does.
    if (std::string_view home = env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / appName / "prefs.json";
    return std::filesystem::path(".") / (std::string(appName) + "-prefs.json");
}

} // namespace engine
