#pragma once
// AssetCache: loaded read-only assets (sprites, animator controllers) shared by file path for the
// whole process, so every renderer naming "crate" uses one copy; JSON files are read here.

#include "engine/core/AssetPath.h"
#include "engine/core/JsonFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

template <class T>
class AssetCache {
public:
    using Loader = std::function<std::shared_ptr<const T>(const std::filesystem::path&, std::string*)>;

    /// The asset read from `file`, loading it the first time; null (with `error`) when it cannot be.
    /// Failures are not kept: a fixed file loads on the next request.
    std::shared_ptr<const T> get(const std::filesystem::path& file, const Loader& load, std::string* error) {
        std::lock_guard lock(mutex_);
        const std::string key = file.lexically_normal().string();
        auto it = assets_.find(key);
        if (it != assets_.end()) return it->second;
        auto asset = load(file, error);
        if (asset) assets_.emplace(key, asset);
        return asset;
    }

    /// The same for the JSON file `name`.json in `folder`: `parse(doc, dir, error)` builds the asset
    /// (`dir` is the folder of the file, which `name` may place below `folder`); `label` ("sprite
    /// 'crate'") starts the messages for a name that leaves `folder`, or a file that cannot be read
    /// or is not JSON.
    template <class Parse>
    std::shared_ptr<const T> getJson(const std::filesystem::path& folder, const std::string& name,
                                     const std::string& label, Parse&& parse, std::string* error) {
        std::string why;
        const std::optional<std::filesystem::path> file = assetFile(folder, name, ".json", &why);
        if (!file) {
            if (error) *error = label + ": " + why;
            return nullptr;
        }
        return get(*file, [&](const std::filesystem::path& f, std::string* reason) -> std::shared_ptr<const T> {
            std::optional<nlohmann::json> doc = readJsonFile(f, reason);
            if (!doc) {
                if (reason) *reason = label + ": " + *reason;
                return nullptr;
            }
            return parse(*doc, f.parent_path(), reason);
        }, error);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const T>> assets_;
};

} // namespace engine
