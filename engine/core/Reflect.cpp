/*
 * Turns scene-file JSON into colours, curves and event calls, looks up component types, fields and
 * operations by name, and converts an event's stored argument to the parameter type of the
 * operation it calls. The read functions throw ContentError on a malformed value, whereas the
 * argument conversions reject nothing and fall back to an empty string or 0. Event targets are not
 * resolved here but handed to the FieldReader, which assigns them later.
 */
#include "engine/core/Reflect.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The text is copied into name before the malloc'd buffer is released; on failure the pointer
    // may be null, which free accepts.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Strip namespaces, but not inside template arguments.
    size_t angle = name.find('<');
    // Searching backwards from the first '<' turns engine::Ref<engine::Body> into
    // Ref<engine::Body>; without a '<' the whole name is searched.
    size_t colon = name.rfind("::", angle);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Ids count up from 0 in the order of the calls, so they hold for one run only.
uint32_t nextTypeId() {
    static uint32_t next = 0;
    return next++;
}

// A linear scan: if a name was registered twice, the first entry wins.
const FieldInfo* TypeInfo::field(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view name) const {
    for (const auto& o : operations_)
        if (o.name == name) return &o;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::instance() {
    // Built on the first call, so a registration made during static initialisation already finds
    // it constructed.
    static ComponentRegistry registry;
    return registry;
}

// Stores the address, not a copy, so info must outlive its use through the registry; a later type
// of the same name replaces the earlier one.
void ComponentRegistry::add(const TypeInfo& info) { types_[info.name()] = &info; }

const TypeInfo* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second;
}

Color parseColor(const Json& j) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        return {detail::number(j[0]), detail::number(j[1]), detail::number(j[2]), j.size() == 4 ? detail::number(j[3]) : 1.f};
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            // "#ff8000" holds three pairs, 255, 128 and 0, which become 1, about 0.502 and 0,
            // while alpha keeps its initial 1.
            for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                unsigned v = 0;
                auto [p, ec] = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, v, 16);
                // from_chars succeeds after one valid digit, so the end pointer is checked as
                // well; otherwise "1g" would pass as 1.
                if (ec != std::errc() || p != s.data() + 3 + i * 2) throw ContentError("bad colour \"" + excerpt(s) + "\"");
                c[i] = static_cast<float>(v) / 255.f;
            }
            return {c[0], c[1], c[2], c[3]};
        }
    }
    detail::wrongType("[r, g, b(, a)] or \"#rrggbb(aa)\"", j);
}

void FieldCodec<AnimationCurve>::read(AnimationCurve& out, const Json& j, FieldReader&) {
    const Json& keys = j.is_object() && j.contains("keys") ? j["keys"] : j;
    if (!keys.is_array()) detail::wrongType("a list of keys [time, value, inTangent, outTangent]", j);
    std::vector<Keyframe> ks;
    for (const Json& k : keys) {
        if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
            Keyframe kf{detail::number(k[0]), detail::number(k[1])};
            if (k.size() == 4) {
                kf.inTangent = detail::number(k[2]);
                kf.outTangent = detail::number(k[3]);
            }
            ks.push_back(kf);
        } else if (k.is_object()) {
            auto at = [&](const char* key) { return k.contains(key) ? detail::number(k[key]) : 0.f; };
            ks.push_back({at("time"), at("value"), at("in"), at("out")});
        } else {
            detail::wrongType("a key [time, value, inTangent, outTangent]", k);
        }
    }
    // Assigned only once every key has been read, so a bad key leaves the previous curve in place.
    out = AnimationCurve(std::move(ks));
}

void FieldCodec<Event>::read(Event& out, const Json& j, FieldReader& r) {
    if (!j.is_array()) detail::wrongType("a list of calls", j);
    out.bound.clear();
    // Sized once before the loop because reading a target defers a callback that holds the address
    // of call.target; growing the list item by item would move the calls and leave those addresses
    // dangling.
    out.bound.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        if (!c.is_object() || !c.contains("op") || !c["op"].is_string())
            throw ContentError("call " + std::to_string(i) + ": expected {\"target\": path, \"op\": name}");
        OperationCall& call = out.bound[i];
        call.operation = c["op"].get<std::string>();
        if (c.contains("component")) FieldCodec<std::string>::read(call.component, c["component"], r);
        if (c.contains("arg")) FieldCodec<OpArg>::read(call.argument, c["arg"], r);
        // A call without a target gets the path ".", while an explicit null or "" clears the
        // reference.
        FieldCodec<Ref<GameObject>>::read(call.target, c.value("target", Json(".")), r);
    }
}

namespace detail {

std::string argAsString(const OpArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // to_string writes six decimals, so 0.5 becomes "0.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    return {};
}

// Floats are cut towards zero (2.9 gives 2) and NaN gives 0. The upper bound is tested with >=
// 2^31 because the largest int has no exact float. Text is read up to its first non-digit, so
// "12abc" gives 12 and "abc" gives 0.
int argAsInt(const OpArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Saturates: a float outside the int range has no int value.
    if (auto* f = std::get_if<float>(&a))
        return std::isnan(*f) ? 0 : *f >= 2147483648.f ? std::numeric_limits<int>::max()
                                   : *f <= -2147483648.f ? std::numeric_limits<int>::min() : static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&a)) {
        const long n = std::strtol(s->c_str(), nullptr, 10);
        return static_cast<int>(std::clamp<long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    return 0;
}

float argAsFloat(const OpArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&a)) return std::strtof(s->c_str(), nullptr);
    return 0.f;
}

} // namespace detail

} // namespace engine
