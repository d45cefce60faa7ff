#pragma once
// AnimationCurve: a keyframed curve of one float, evaluated at a time.
//
// Between two keys the curve is a cubic Hermite segment built from the left key's out-tangent and
// the right key's in-tangent (slopes in value per second). Before the first key and after the last
// it holds the end value. A curve without keys reads 0.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;       ///< seconds (or any unit of the curve's input)
    float value = 0;
    float inTangent = 0;  ///< slope arriving at this key
    float outTangent = 0; ///< slope leaving this key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    /// Flat at `value` from t0 to t1, eased in and out.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);

    float evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Time of the last key (0 without keys).
    float duration() const { return keys_.empty() ? 0.f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_; // sorted by time
};

} // namespace engine
