/*
 * Turns a clip's JSON description into checked tracks in time order, and maps playing time onto
 * the clip. fromJson reads curves, sprite frames and events in turn and notes the latest time it
 * meets, which serves as the length when none is given. A part it rejects throws ContentError, so
 * the caller gets a whole clip or none. clipTime later clamps or folds a running time into that
 * length, leaving the folding to loopRemainder. The time order is a promise to the animator, which
 * finds frames by binary search.
 */
#include "engine/render/AnimationClip.h"

#include "engine/core/Reflect.h"
#include "engine/render/JsonRead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

using jsonread::eachObject;
using jsonread::optionalString;

namespace {

AnimationCurve readKeys(const Json& keys) {
    if (!keys.is_array() || keys.empty()) throw ContentError("\"keys\" needs at least one [time, value]");
    std::vector<Keyframe> k;
    // One flag per entry of k. Tangents are filled in a second pass because a key's outgoing slope
    // needs the key after it.
    std::vector<bool> hasTangents;
    for (const Json& key : keys) {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            throw ContentError("a key is [time, value] or [time, value, inTangent, outTangent], found " + excerpt(key));
        Keyframe f{detail::number(key[0]), detail::number(key[1])};
        if (key.size() == 4) {
            f.inTangent = detail::number(key[2]);
            f.outTangent = detail::number(key[3]);
        }
        k.push_back(f);
        hasTangents.push_back(key.size() == 4);
    }
    for (size_t i = 1; i < k.size(); ++i)
        if (k[i].time < k[i - 1].time) throw ContentError("key times must not go down");
    // Two-number keys make straight lines: each tangent is the slope of its segment.
    for (size_t i = 0; i < k.size(); ++i) {
        // Keys with four numbers keep their own tangents. For [0, 0], [1, 10], [3, 10] the middle
        // key gets inTangent 10 / 1 = 10 and outTangent 0 / 2 = 0. The first key's inTangent and
        // the last one's outTangent have no segment and are 0.
        if (hasTangents[i]) continue;
        auto slope = [&](size_t a, size_t b) {
            // Two keys may share a time, as only falling times are refused; a slope of 0 then
            // avoids dividing by zero.
            float dt = k[b].time - k[a].time;
            return dt > 0 ? (k[b].value - k[a].value) / dt : 0.f;
        };
        k[i].inTangent = i > 0 ? slope(i - 1, i) : 0.f;
        k[i].outTangent = i + 1 < k.size() ? slope(i, i + 1) : 0.f;
    }
    return AnimationCurve(std::move(k));
}

} // namespace

AnimationClip AnimationClip::fromJson(const Json& doc) {
    if (!doc.is_object()) throw ContentError("a clip is an object");
    AnimationClip clip;
    // Starting from 0 gives a clip without keys the length 0, and keeps negative key times from
    // making the length negative.
    float lastKey = 0;
    eachObject(doc, "curves", [&](const Json& c) {
        Curve curve{optionalString(c, "path"), optionalString(c, "component"), optionalString(c, "property"), {}};
        if (curve.property.empty()) throw ContentError("missing \"property\"");
        // Absent "keys" become a null value, which readKeys refuses with the same message as an
        // empty list.
        curve.curve = readKeys(c.contains("keys") ? c["keys"] : Json());
        lastKey = std::max(lastKey, curve.curve.duration());
        clip.curves.push_back(std::move(curve));
    });
    eachObject(doc, "sprites", [&](const Json& s) {
        SpriteTrack track;
        track.path = optionalString(s, "path");
        track.component = optionalString(s, "component");
        // Read only when present, so that the track's own default, "sprite", survives.
        if (s.contains("property")) track.property = optionalString(s, "property");
        const Json& frames = s.contains("frames") ? s["frames"] : Json();
        if (!frames.is_array() || frames.empty()) throw ContentError("\"frames\" needs at least one [time, sprite]");
        for (const Json& f : frames) {
            if (!f.is_array() || f.size() != 2 || !f[1].is_string()) throw ContentError("a frame is [time, \"sprite\"], found " + excerpt(f));
            std::string error;
            SpriteRef sprite = Sprite::load(f[1].get<std::string>(), &error);
            if (!sprite) throw ContentError(error);
            track.frames.emplace_back(detail::number(f[0]), std::move(sprite));
        }
        // Frames may be listed out of order, unlike curve keys. The sort is stable, so of two
        // frames at one time the later listed stays last and is the one shown. It must precede
        // back(), which is taken as the latest frame.
        std::stable_sort(track.frames.begin(), track.frames.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        lastKey = std::max(lastKey, track.frames.back().first);
        clip.spriteTracks.push_back(std::move(track));
    });
    eachObject(doc, "events", [&](const Json& e) {
        ClipEvent ev;
        ev.time = e.contains("time") ? detail::number(e["time"]) : 0.f;
        ev.op = optionalString(e, "op");
        if (ev.op.empty()) throw ContentError("missing \"op\"");
        if (e.contains("arg")) {
            // The codec wants a reader that can put off work on a GameObject. There is none at
            // hand while a clip is read, so such a request is dropped.
            struct NoReader : FieldReader {
                void deferObject(std::string, std::function<void(GameObject&)>) override {}
            } none;
            FieldCodec<OpArg>::read(ev.arg, e["arg"], none);
        }
        lastKey = std::max(lastKey, ev.time);
        clip.events.push_back(std::move(ev));
    });
    // Events are fired in list order within a loop; the stable sort keeps those at the same time
    // in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // A given length wins over the latest time found, whether it is longer or shorter.
    clip.length = doc.contains("length") ? detail::number(doc["length"]) : lastKey;
    if (clip.length < 0) throw ContentError("\"length\" must not be negative");
    if (doc.contains("loop")) {
        if (!doc["loop"].is_boolean()) throw ContentError("\"loop\" must be true or false");
        clip.loop = doc["loop"].get<bool>();
    }
    return clip;
}

double AnimationClip::loopRemainder(double seconds, double length) {
    // A looping clip asks this every frame, and the library's fmod walks the quotient's bits.
    // The remainder seconds - n * length (n the whole loops played) is always a double, and a
    // fused multiply-add rounds only once, so it gives exactly that: bit for bit what fmod gives.
    // The quotient's own rounding can miss n by one either way, which the signs show.
    constexpr double kExactQuotients = 4503599627370496.0; // 2^52: beyond it, leave it to fmod
    const double quotient = seconds / length;
    // The negation also sends a NaN to fmod, along with negative times. An infinite length would
    // give quotient 0, and 0 times infinity is NaN, where fmod returns seconds unchanged.
    if (!(seconds >= 0 && quotient < kExactQuotients) || std::isinf(length)) return std::fmod(seconds, length);
    // For 7.5 seconds and length 2 the quotient 3.75 is cut to n = 3, and r = 7.5 - 6 = 1.5. An n
    // one too high leaves r negative; one too low leaves it at length or more.
    double n = static_cast<double>(static_cast<int64_t>(quotient));
    double r = std::fma(-n, length, seconds);
    if (r < 0) r = std::fma(-(n - 1), length, seconds);
    else if (r >= length) r = std::fma(-(n + 1), length, seconds);
    return r;
}

float AnimationClip::clipTime(double seconds) const {
    // Handled first because the remainder by zero is NaN.
    if (length <= 0) return 0.f;
    if (!loop) return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length)));
    double t = loopRemainder(seconds, static_cast<double>(length));
    // The remainder keeps the sign of seconds, which is negative when a clip plays backwards past
    // its start: -0.25 in a clip of length 1 becomes 0.75.
    return static_cast<float>(t < 0 ? t + length : t);
}

} // namespace engine
