#pragma once
// JsonRead: small readers the render module's asset files share (sprites, clips, controllers);
// each throws ContentError saying what is wrong and where.

#include "engine/core/Reflect.h"

#include <string>

namespace engine::jsonread {

inline std::string requiredString(const Json& j, const char* key) {
    if (!j.contains(key) || !j[key].is_string()) throw ContentError(std::string("missing \"") + key + "\" (a string)");
    return j[key].get<std::string>();
}

inline std::string optionalString(const Json& j, const char* key) {
    if (!j.contains(key) || j[key].is_null()) return {};
    if (!j[key].is_string()) throw ContentError(std::string("\"") + key + "\" must be a string");
    return j[key].get<std::string>();
}

/// Calls `f` on each object of the list `doc[key]` (absent: none); errors name the item.
template <class F>
void eachObject(const Json& doc, const char* key, F&& f) {
    if (!doc.contains(key)) return;
    const Json& list = doc[key];
    if (!list.is_array()) throw ContentError(std::string("\"") + key + "\" must be a list");
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            if (!list[i].is_object()) throw ContentError("expected an object");
            f(list[i]);
        } catch (const ContentError& e) {
            throw ContentError(std::string(key) + " " + std::to_string(i) + ": " + e.what());
        }
    }
}

} // namespace engine::jsonread
