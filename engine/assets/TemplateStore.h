#pragma once
// TemplateStore: templates (loadable resources) by name, from templates/<name>.json, parsed once.
//
//   build(name, world)   a detached copy of the template's tree, or null with a clear error
//   exists(name)

#include "engine/core/TemplateSource.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;
struct ProjectSettings;

class TemplateStore final : public TemplateSource {
public:
    explicit TemplateStore(std::filesystem::path dir) : dir_(std::move(dir)) {}
    void setSettings(const ProjectSettings* settings) { settings_ = settings; }
    const ProjectSettings* settings() const { return settings_; }

    bool exists(std::string_view name) const override;
    /// The parsed template file, or null with `error` set.
    const nlohmann::json* source(std::string_view name, std::string* error);
    std::unique_ptr<GameObject> build(std::string_view name, World& world, std::string* error) override;
    std::filesystem::path fileOf(std::string_view name) const { return dir_ / (std::string(name) + ".json"); }

private:
    std::filesystem::path dir_;
    const ProjectSettings* settings_ = nullptr;
    std::map<std::string, nlohmann::json, std::less<>> cache_;
};

} // namespace engine
