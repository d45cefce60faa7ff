#pragma once
// AnimationTargets: the component properties animation clips may drive, registered by component
// type name and property name, so other modules (the UI's Image) join without the animator
// knowing them. The transform ("position.x", "rotation", "scale.y", ...) and an object's active
// flag ("active") are built into the clips and need no entry.
//
//   addFloat(type, property, get, set)
//   addColor(type, property, get, set)   registers property.r, .g, .b and .a as floats
//   addSprite(type, property, set)       for sprite frames
//   findFloat / findSprite               what a clip binds to (null when unknown)
//
// Register once, from the module's registerXxxTypes().

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

struct FloatTarget {
    std::function<float(const Component&)> get;
    std::function<void(Component&, float)> set;
};

struct SpriteTarget {
    std::function<void(Component&, const SpriteRef&)> set;
};

class AnimationTargets {
public:
    static void addFloat(const std::string& type, const std::string& property, FloatTarget target);
    static void addColor(const std::string& type, const std::string& property, std::function<Color(const Component&)> get,
                         std::function<void(Component&, Color)> set);
    static void addSprite(const std::string& type, const std::string& property, SpriteTarget target);

    static const FloatTarget* findFloat(std::string_view type, std::string_view property);
    static const SpriteTarget* findSprite(std::string_view type, std::string_view property);
};

} // namespace engine
