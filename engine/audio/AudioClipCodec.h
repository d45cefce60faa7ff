#pragma once
// AudioClipCodec: how a clip field is spelt in scene files — the clip's name ("engine_loop" for
// assets/sounds/engine_loop.wav), or null / "" for none. A clip that cannot be loaded is a content
// error of the field, naming the clip. Include only where a describe() with a clip field is defined.

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void read(std::shared_ptr<const AudioClip>& out, const Json& j, FieldReader&) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            out.reset();
            return;
        }
        if (!j.is_string()) detail::wrongType("a clip name", j);
        std::string error;
        out = AudioClip::load(j.get<std::string>(), &error);
        if (!out) throw ContentError(error);
    }
};

} // namespace engine
