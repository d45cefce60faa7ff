#pragma once
// AnimationClip: keyed values over time for an object and the objects below it — transform
// channels, active flags, registered component properties (AnimationTargets), sprite frames —
// and events that call an operation by name on the object's components.
//
// Spelling (inside an animator controller file):
//   {"length": 1.0, "loop": true,              length defaults to the last key's time
//    "curves": [{"path": "Rotor", "property": "rotation", "keys": [[0, 0], [1, 360]]},
//               {"property": "color.a", "component": "SpriteRenderer", "keys": [[0, 1, 0, 0], [0.5, 0]]},
//               {"path": "Flame", "property": "active", "keys": [[0, 0], [0.2, 1]]}],
//    "sprites": [{"path": "", "frames": [[0, "enemy_run_0"], [0.1, "enemy_run_1"]]}],
//    "events":  [{"time": 0.3, "op": "attackon", "arg": ...}]}
// "path" is a child path below the animator's object ("" or absent: the object itself). Keys are
// [time, value] (straight lines between keys) or [time, value, inTangent, outTangent]. Transform
// properties: position.x/.y/.z, rotation, scale.x/.y/.z (local). "active" takes the last key at
// or before the time (0 hides, anything else shows). Without "component", a property binds to
// the first component of the object that has it registered.

#include "engine/core/AnimationCurve.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

struct AnimationClip {
    struct Curve {
        std::string path;      ///< child path below the animated object; "" for itself
        std::string component; ///< component type name; "" for transform, active or the first that fits
        std::string property;
        AnimationCurve curve;
    };
    struct SpriteTrack {
        std::string path;
        std::string component;
        std::string property = "sprite";
        std::vector<std::pair<float, SpriteRef>> frames; ///< (seconds, sprite), by time
    };
    struct ClipEvent {
        float time = 0; ///< seconds into the clip
        std::string op; ///< operation sent to the object's components
        OpArg arg;
    };

    float length = 0; ///< seconds
    bool loop = true;
    std::vector<Curve> curves;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<ClipEvent> events; ///< by time

    /// Reads a clip; throws ContentError naming the part that is wrong.
    static AnimationClip fromJson(const nlohmann::json& doc);
    /// Seconds into the clip at `seconds` of playing (wrapped when looping, held at the end if not).
    float clipTime(double seconds) const;
    /// std::fmod(seconds, length) for length > 0, bit for bit, in a few steps.
    static double loopRemainder(double seconds, double length);
};

} // namespace engine
