#pragma once
// RenderFields: how the render module's member kinds are spelt in scene files. Include only in
// .cpp files that define describe() (it brings in Reflect.h).
//
//   FloatRect      [x, y, width, height]
//   LayerMask      a number (bit n = layer n), a list of layer names, "everything" or "nothing"
//   SpriteRef      a sprite name (assets/sprites/<name>.json); null or "" for none
//   AnimatorControllerRef   a controller name (assets/animators/<name>.json); null or "" for none

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LayerMask.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

template <>
struct FieldCodec<FloatRect> {
    static void read(FloatRect& out, const Json& j, FieldReader&) {
        if (!j.is_array() || j.size() != 4) detail::wrongType("[x, y, width, height]", j);
        out = {detail::number(j[0]), detail::number(j[1]), detail::number(j[2]), detail::number(j[3])};
    }
};

template <>
struct FieldCodec<LayerMask> {
    static void read(LayerMask& out, const Json& j, FieldReader&) {
        if (j.is_number_integer()) {
            out.bits = static_cast<uint32_t>(j.get<int64_t>());
        } else if (j == "everything") {
            out.bits = ~0u;
        } else if (j == "nothing") {
            out.bits = 0;
        } else if (j.is_array()) {
            out.bits = 0;
            for (const Json& name : j) {
                if (!name.is_string()) detail::wrongType("a layer name", name);
                auto layer = Engine::current().settings().layerIndex(name.get<std::string>());
                if (!layer) throw ContentError("unknown layer \"" + name.get<std::string>() + "\"");
                out.bits |= 1u << *layer;
            }
        } else {
            detail::wrongType("a layer mask (number, list of layer names, \"everything\" or \"nothing\")", j);
        }
    }
};

namespace detail {
/// A shared asset named in a scene file, loaded with `load(name, &error)`.
template <class Ref, auto load>
struct NamedAssetCodec {
    static void read(Ref& out, const Json& j, FieldReader&) {
        if (j.is_null() || j == "") {
            out.reset();
            return;
        }
        if (!j.is_string()) wrongType("an asset name", j);
        std::string error;
        out = load(j.get<std::string>(), &error);
        if (!out) throw ContentError(error);
    }
};
} // namespace detail

template <>
struct FieldCodec<SpriteRef> : detail::NamedAssetCodec<SpriteRef, &Sprite::load> {};

template <>
struct FieldCodec<AnimatorControllerRef> : detail::NamedAssetCodec<AnimatorControllerRef, &AnimatorController::load> {};

} // namespace engine
