#pragma once
// AssetCache: loaded read-only assets (sprites, animator controllers) shared by file path for the
// whole process, so every renderer naming "crate" uses one copy.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const T>> assets_;
};

} // namespace engine
