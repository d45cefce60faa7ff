#pragma once
// SceneBuilder: turns scene and template files into detached object trees.
//
// A scene file is {"objects": [object, ...]}; a template file is one object. An object:
//   {"name": "Main Camera", "tag": "MainCamera", "layer": 0 or "Water", "active": true,
//    "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y(, z)]},
//    "rect": {...RectTransform fields...},
//    "components": [{"type": "GameScript", "enabled": true, "<field>": value, ...}],
//    "children": [object, ...]}
// or a template instance, which may change what it copies:
//   {"template": "LevelFrame", "name": ..., "transform": ..., "active": ...,
//    "overrides": {"PausedWindow/batch2": {"active": false, "components": {"Image": {"color": [1, 0, 0]}}},
//                  ".": {...the instance root...}},
//    "components": [...added...], "children": [...added...]}
// A template file of several objects is {"objects": [...]} like a scene; an instance of it,
//   {"template": "LevelFrame", "overrides": {"Canvas/PausedWindow": {...}}},
// puts all its roots into the list it stands in (override paths start with a root's name). It
// cannot be copied by name at run time.
// References in a file are paths from the top of that file (Reflect.h). Anything wrong throws
// one ContentError whose text names the file, the object path and the field.

#include "engine/assets/TemplateStore.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class SceneBuilder {
public:
    SceneBuilder(World& world, TemplateStore& templates, std::string fileLabel);
    ~SceneBuilder();
    /// Takes the document: each object's part of it is freed once that object is built.
    std::vector<std::unique_ptr<GameObject>> buildScene(nlohmann::json doc);
    std::unique_ptr<GameObject> buildTemplate(const nlohmann::json& doc);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
