#pragma once
// CachedPref: an int preference read every frame (a language, a sound or music setting), kept
// until the store next changes (PrefStore::version), so that it always reads what getInt would.
//
//   static engine::CachedPref sound("soundStatus");   sound.get(engine::prefs())

#include "engine/core/Cached.h"
#include "engine/prefs/PrefStore.h"

#include <string>
#include <utility>

namespace engine {

class CachedPref {
public:
    explicit CachedPref(std::string key, int fallback = 0) : key_(std::move(key)), fallback_(fallback) {}

    int get(const PrefStore& prefs) {
        return value_.get(prefs.version(), [&] { return prefs.getInt(key_, fallback_); });
    }

private:
    std::string key_;
    int fallback_;
    Cached<int> value_;
};

} // namespace engine
