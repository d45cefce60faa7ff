#pragma once
// AssetCache: loaded read-only assets (sprites, animator controllers) shared by file path for the
// whole process, so every renderer naming "crate" uses one copy; JSON files are read here.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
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

    /// The same for a JSON file: `parse(doc, error)` builds the asset; `label` ("sprite 'crate'")
    /// starts the messages for a file that cannot be read or is not JSON.
    template <class Parse>
    std::shared_ptr<const T> getJson(const std::filesystem::path& file, const std::string& label, Parse&& parse,
                                     std::string* error) {
        return get(file, [&](const std::filesystem::path& f, std::string* why) -> std::shared_ptr<const T> {
            std::ifstream in(f);
            if (!in) {
                if (why) *why = label + ": cannot read " + f.string();
                return nullptr;
            }
            nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (doc.is_discarded()) {
                if (why) *why = label + ": " + f.string() + " is not valid JSON";
                return nullptr;
            }
            return parse(doc, why);
        }, error);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const T>> assets_;
};

} // namespace engine
