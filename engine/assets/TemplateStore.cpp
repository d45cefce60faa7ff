/*
 * Finds templates by name, keeps each parsed file in cache_ and builds object trees from it. build
 * gets its document from source, which goes to the disk only for names not yet cached, and passes
 * it to a fresh SceneBuilder together with this store.
 */
#include "engine/assets/TemplateStore.h"

#include "engine/assets/SceneBuilder.h"
#include "engine/core/AssetPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/TypeInfo.h"


namespace engine {

bool TemplateStore::exists(std::string_view name) const {
    if (cache_.find(name) != cache_.end()) return true;
    std::error_code ec;
    const auto file = assetFile(dir_, name, ".json");
    return file && std::filesystem::is_regular_file(*file, ec);
}

const nlohmann::json* TemplateStore::source(std::string_view name, std::string* error) {
    if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
    std::string why;
    const auto file = assetFile(dir_, name, ".json", &why);
    std::error_code ec;
    if (file && !std::filesystem::exists(*file, ec))
        why = "\"" + excerpt(name) + "\" not found (" + file->string() + ")";
    std::optional<nlohmann::json> doc = file && why.empty() ? readJsonFile(*file, &why) : std::nullopt;
    if (!doc) {
        if (error) *error = "template " + why;
        return nullptr;
    }
    // Map entries keep their address when others are added, so the returned pointer stays good as
    // the cache grows. A failure stores nothing, so the next request tries the file again.
    return &cache_.emplace(std::string(name), std::move(*doc)).first->second;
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
