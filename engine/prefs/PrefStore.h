#pragma once
// PrefStore: the game's key-value preference store (progress, settings, play time).
//
//   getInt / getFloat / getString      read a key; an absent key (or one of another type) reads the fallback
//   setInt / setFloat / setString      write a key in memory; a key holds one type at a time
//   hasKey / deleteKey / deleteAll     presence and removal
//   save                               writes the whole store to its file, atomically
//   dirty                              whether memory differs from the file since the last load or save
//   version                            moves whenever a read could answer differently (Cached.h)
//   defaultPath                        where an application keeps its store
//
// Nothing reaches the disk until save(); whoever owns the store saves it at exit.
// File: JSON {"version": 1, "ints": {...}, "floats": {...}, "strings": {...}}. A file that cannot
// be read or understood is moved aside to "<file>.corrupt" (or ".corrupt-N") with a warning, and
// the store starts empty. Not thread safe: use it from one thread.

#include "engine/core/Cached.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefStore {
public:
    /// Loads the file when it exists; a missing file is an empty store.
    explicit PrefStore(std::filesystem::path file);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string fallback = "") const;

    void setInt(std::string_view key, int value);
    /// Saved exactly: a finite value bit for bit, infinities as such, any NaN as the quiet NaN.
    void setFloat(std::string_view key, float value);
    /// UTF-8; bytes that are not valid UTF-8 are saved as U+FFFD.
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the whole store; on failure logs an error, keeps the values and stays dirty.
    bool save();
    bool dirty() const { return dirty_; }
    /// A new number at every change of a value (a write, a delete, the load), never 0: two stores
    /// at the same version (one a copy of the other) hold the same values. The number lives as
    /// long as the store, so a caller may keep a reference to watch it.
    const uint64_t& version() const { return version_; }

    const std::filesystem::path& path() const { return file_; }

    /// $XDG_DATA_HOME/<appName>/prefs.json, else $HOME/.local/share/<appName>/prefs.json,
    /// else ./<appName>-prefs.json.
    static std::filesystem::path defaultPath(std::string_view appName);

private:
    using Value = std::variant<int, float, std::string>;

    void load();
    void assign(std::string_view key, Value value);
    void changed();
    template <typename T>
    const T* find(std::string_view key) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    uint64_t version_ = nextVersion();
};

} // namespace engine
