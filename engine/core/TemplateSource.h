#pragma once
// TemplateSource: where the world finds templates by name. The core only asks for a template's
// tree; how templates are stored and read is the asset side's business (TemplateStore), and the
// Engine hands the world the one it uses.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    virtual bool exists(std::string_view name) const = 0;
    /// A detached copy of the template's tree, or null with `error` set.
    virtual std::unique_ptr<GameObject> build(std::string_view name, World& world, std::string* error) = 0;
};

} // namespace engine
