#pragma once
// Reflect: how editor-set fields are read from scene files, and the TypeBuilder methods that
// describe() calls. Include this only in the .cpp that defines a component's describe().
//
//   FieldReader        what the loader offers a field while reading (deferred object references)
//   FieldCodec<M>      how a member of type M is spelt in JSON; specialise it for new kinds
//   TemplateRef        a field naming a template to copy (TemplateRef.h)
//
// Spelling in scene files:
//   bool, int, float, string       as JSON values (a float field takes an integer too)
//   enum                           by name ("withWheels") when the enum offers enumNames(), or number
//   Vec2, Vec3                     [x, y] / [x, y, z] (z defaults to 0)
//   Color                          [r, g, b] / [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa"
//   object reference               a path from the top of the file ("Canvas/PausedWindow"); in a
//                                  template "." is its root and "Body/Wheel" a path below the root;
//                                  null or "" for none
//   component reference Ref<T>     the path of the object that carries the T
//   AnimationCurve                 [[time, value, inTangent, outTangent], ...] or {"keys": [...]}
//   Event                          [{"target": path, "op": name, "arg": value, "component": type}, ...]
//   std::vector<X>                 a JSON array of X
//
// Enum names: declare next to the enum (as a friend inside the class for a nested enum)
//   friend constexpr std::array<const char*, 2> enumNames(Side) { return {"right", "left"}; }

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using Json = nlohmann::json;

class FieldReader {
public:
    virtual ~FieldReader() = default;
    /// Resolves an object path once every object of the file exists. A path that leads nowhere
    /// is an error of this field.
    virtual void deferObject(std::string path, std::function<void(GameObject&)> assign) = 0;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { enumNames(e); };

template <class M, class = void>
struct FieldCodec; // no spelling for this member type: add a specialisation

namespace detail {
[[noreturn]] inline void wrongType(const char* expected, const Json& j) {
    throw ContentError(std::string("expected ") + expected + ", found " + j.type_name() + " " + excerpt(j));
}
/// An object reference left empty: null or "".
inline bool noReference(const Json& j) { return j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty()); }
/// A number that fits a float (JSON numbers are doubles).
inline float number(const Json& j) {
    if (!j.is_number()) wrongType("a number", j);
    const double d = j.get<double>();
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw ContentError("the number " + excerpt(j) + " does not fit a float");
    return static_cast<float>(d);
}
/// A whole number that fits an int.
inline int integer(const Json& j) {
    if (!j.is_number_integer()) wrongType("an integer", j);
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                                             : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                   j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw ContentError("the number " + excerpt(j) + " does not fit an int");
    return static_cast<int>(j.get<std::int64_t>());
}
} // namespace detail

template <>
struct FieldCodec<bool> {
    static void read(bool& out, const Json& j, FieldReader&) {
        if (j.is_boolean()) out = j.get<bool>();
        else if (j.is_number_integer()) out = detail::integer(j) != 0;
        else detail::wrongType("true or false", j);
    }
};

template <>
struct FieldCodec<int> {
    static void read(int& out, const Json& j, FieldReader&) {
        out = detail::integer(j);
    }
};

template <>
struct FieldCodec<float> {
    static void read(float& out, const Json& j, FieldReader&) { out = detail::number(j); }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& out, const Json& j, FieldReader&) {
        if (!j.is_string()) detail::wrongType("a string", j);
        out = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static void read(Vec2& out, const Json& j, FieldReader&) {
        if (!j.is_array() || j.size() != 2) detail::wrongType("[x, y]", j);
        out = {detail::number(j[0]), detail::number(j[1])};
    }
};

template <>
struct FieldCodec<Vec3> {
    static void read(Vec3& out, const Json& j, FieldReader&) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) detail::wrongType("[x, y] or [x, y, z]", j);
        out = {detail::number(j[0]), detail::number(j[1]), j.size() == 3 ? detail::number(j[2]) : 0.f};
    }
};

Color parseColor(const Json& j); // in Reflect.cpp

template <>
struct FieldCodec<Color> {
    static void read(Color& out, const Json& j, FieldReader&) { out = parseColor(j); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(E& out, const Json& j, FieldReader&) {
        if (j.is_number_integer()) {
            out = static_cast<E>(detail::integer(j));
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const auto names = enumNames(E{});
                const std::string s = j.get<std::string>();
                for (size_t i = 0; i < names.size(); ++i)
                    if (s == names[i]) {
                        out = static_cast<E>(i);
                        return;
                    }
                std::string all;
                for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
                throw ContentError("unknown value \"" + excerpt(s) + "\" (one of: " + all + ")");
            }
        }
        detail::wrongType("an enumeration value", j);
    }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(Ref<GameObject>& out, const Json& j, FieldReader& r) {
        if (detail::noReference(j)) {
            out.reset();
            return;
        }
        if (!j.is_string()) detail::wrongType("an object path", j);
        r.deferObject(j.get<std::string>(), [&out](GameObject& g) { out = &g; });
    }
    static void remap(Ref<GameObject>& ref, const RefRemap& m) { m.apply(ref); }
};

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(Ref<T>& out, const Json& j, FieldReader& r) {
        if (detail::noReference(j)) {
            out.reset();
            return;
        }
        if (!j.is_string()) detail::wrongType("the path of an object", j);
        r.deferObject(j.get<std::string>(), [&out](GameObject& g) {
            T* c = g.getComponent<T>();
            if (!c) throw ContentError("'" + g.path() + "' has no " + TypeInfo::of<T>().name());
            out = c;
        });
    }
    static void remap(Ref<T>& ref, const RefRemap& m) { m.apply(ref); }
};

template <>
struct FieldCodec<TemplateRef> {
    static void read(TemplateRef& out, const Json& j, FieldReader&) {
        if (detail::noReference(j)) {
            out.name.clear();
            return;
        }
        if (!j.is_string()) detail::wrongType("a template name", j);
        out.name = j.get<std::string>();
    }
};

template <>
struct FieldCodec<AnimationCurve> {
    static void read(AnimationCurve& out, const Json& j, FieldReader&);
};

template <>
struct FieldCodec<OpArg> {
    static void read(OpArg& out, const Json& j, FieldReader&) {
        if (j.is_null()) out = std::monostate{};
        else if (j.is_string()) out = j.get<std::string>();
        else if (j.is_number_integer()) out = detail::integer(j);
        else if (j.is_number()) out = detail::number(j);
        else detail::wrongType("a string or a number", j);
    }
};

template <>
struct FieldCodec<Event> {
    static void read(Event& out, const Json& j, FieldReader& r);
    static void remap(Event& e, const RefRemap& m) {
        for (auto& call : e.bound) m.apply(call.target);
    }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static void read(std::vector<X>& out, const Json& j, FieldReader& r) {
        if (!j.is_array()) detail::wrongType("a list", j);
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<X>::read(out[i], j[i], r);
            } catch (const ContentError& e) {
                throw ContentError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static void remap(std::vector<X>& v, const RefRemap& m)
        requires requires(X& x) { FieldCodec<X>::remap(x, m); }
    {
        for (auto& x : v) FieldCodec<X>::remap(x, m);
    }
};

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::field(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.read = [member](Component& c, const Json& j, FieldReader& r) { FieldCodec<M>::read(static_cast<T&>(c).*member, j, r); };
    if constexpr (requires(M& m, const RefRemap& rm) { FieldCodec<M>::remap(m, rm); })
        f.remap = [member](Component& c, const RefRemap& rm) { FieldCodec<M>::remap(static_cast<T&>(c).*member, rm); };
    info_.fields_.push_back(std::move(f));
    return *this;
}

namespace detail {
inline void checkLimits(float v, FieldLimits l) {
    if (v >= l.min && v <= l.max) return;
    char text[96];
    std::snprintf(text, sizeof text, "%g is outside %g .. %g", double(v), double(l.min), double(l.max));
    throw ContentError(text);
}
inline void checkLimits(Vec2 v, FieldLimits l) {
    checkLimits(v.x, l);
    checkLimits(v.y, l);
}
template <class X> void checkLimits(const std::vector<X>& items, FieldLimits l) {
    for (const X& x : items) checkLimits(x, l);
}
} // namespace detail

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::field(const char* name, M T::*member, FieldLimits limits) {
    field(name, member);
    auto read = std::move(info_.fields_.back().read);
    info_.fields_.back().read = [read, member, limits](Component& c, const Json& j, FieldReader& r) {
        read(c, j, r);
        detail::checkLimits(static_cast<T&>(c).*member, limits);
    };
    return *this;
}

namespace detail {
std::string argAsString(const OpArg& a);
int argAsInt(const OpArg& a);
float argAsFloat(const OpArg& a);
} // namespace detail

template <class T>
TypeBuilder<T>& TypeBuilder<T>::op(const char* name, void (T::*fn)()) {
    info_.operations_.push_back({name, OperationInfo::Arg::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::op(const char* name, void (T::*fn)(std::string)) {
    info_.operations_.push_back({name, OperationInfo::Arg::String,
                                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(detail::argAsString(a)); }});
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::op(const char* name, void (T::*fn)(const std::string&)) {
    info_.operations_.push_back({name, OperationInfo::Arg::String,
                                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(detail::argAsString(a)); }});
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::op(const char* name, void (T::*fn)(int)) {
    info_.operations_.push_back({name, OperationInfo::Arg::Int,
                                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(detail::argAsInt(a)); }});
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::op(const char* name, void (T::*fn)(float)) {
    info_.operations_.push_back({name, OperationInfo::Arg::Float,
                                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(detail::argAsFloat(a)); }});
    return *this;
}

} // namespace engine
