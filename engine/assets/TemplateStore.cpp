#include "engine/assets/TemplateStore.h"

#include "engine/assets/SceneBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"

#include <fstream>

namespace engine {

bool TemplateStore::exists(std::string_view name) const {
    if (cache_.find(name) != cache_.end()) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(fileOf(name), ec);
}

const nlohmann::json* TemplateStore::source(std::string_view name, std::string* error) {
    if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
    const auto file = fileOf(name);
    std::ifstream in(file);
    if (!in) {
        if (error) *error = "template \"" + std::string(name) + "\" not found (" + file.string() + ")";
        return nullptr;
    }
    try {
        auto [it, _] = cache_.emplace(std::string(name), nlohmann::json::parse(in));
        return &it->second;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = file.string() + ": not valid JSON: " + e.what();
        return nullptr;
    }
}

std::unique_ptr<GameObject> TemplateStore::build(std::string_view name, World& world, std::string* error) {
    const nlohmann::json* doc = source(name, error);
    if (!doc) return nullptr;
    try {
        return SceneBuilder(world, *this, fileOf(name).string()).buildTemplate(*doc);
    } catch (const ContentError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

} // namespace engine
