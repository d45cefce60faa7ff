#pragma once
// TemplateRef: a component field that names a template (a loadable resource) to copy. In a scene
// file it is the template's name as a string; null or "" for none.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateSource.h"
#include "engine/core/World.h"

#include <string>

namespace engine {

struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    /// Whether the world can copy it: set, and the template is there.
    bool exists(const World& world) const { return !name.empty() && world.templates() && world.templates()->exists(name); }
    /// A copy of the template under `parent`; null (with an error logged) when it cannot be made.
    GameObject* instantiate(World& world, GameObject* parent = nullptr) const {
        return name.empty() ? nullptr : world.instantiate(name, parent);
    }
    /// The same, placed at a world position and rotation (degrees) before its first pass.
    GameObject* instantiateAt(World& world, Vec3 worldPosition, float worldRotation, GameObject* parent = nullptr) const {
        return name.empty() ? nullptr : world.instantiateAt(name, worldPosition, worldRotation, parent);
    }
};

} // namespace engine
