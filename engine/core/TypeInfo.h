#pragma once
// TypeInfo: the one table per component type — its name, which engine callbacks it overrides,
// its editor-set fields and its operations callable by name. The same table serves the scene
// loader, messages sent by name, button bindings, object copies and repeating timers by name.
//
//   OpArg                 the optional argument of an operation (none, string, int or float)
//   TypeInfo::of<T>()     the table of T, built once from T::describe(TypeBuilder<T>&) if present
//   TypeBuilder<T>        what describe() fills: field(...), op(...), name(...)
//   ComponentRegistry     type name -> table, for scene files
//   ContentError          thrown by field readers; the loader turns it into one clear message
//
// Field reading itself is in Reflect.h (include it only where describe() is defined).

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class GameObject;
class Object;
class FieldReader;
struct RefRemap;

using OpArg = std::variant<std::monostate, std::string, int, float>;

/// Which engine callbacks a component type overrides; only those are dispatched to it.
enum Hook : uint32_t {
    HookFrame = 1u << 0,
    HookLateFrame = 1u << 1,
    HookPhysicsStep = 1u << 2,
    HookApplication = 1u << 3, // pause, focus, quit
};
inline constexpr int kDispatchedHooks = 3; // frame, late frame, physics step keep lists

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The range every number of a field must lie in: the field itself, or each coordinate of a point
/// or of the points of a list. A file that goes outside it gets a clear error.
struct FieldLimits {
    float min;
    float max;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    std::function<void(Component&, const RefRemap&)> remap; // empty when the field holds no reference
};

struct OperationInfo {
    enum class Arg { None, String, Int, Float };
    std::string name;
    Arg arg = Arg::None;
    std::function<void(Component&, const OpArg&)> call;
};

class TypeInfo {
public:
    const std::string& name() const { return name_; }
    /// A small number of its own, dense from 0, for tables indexed by type.
    uint32_t id() const { return id_; }
    uint32_t hooks() const { return hooks_; }
    const FieldInfo* field(std::string_view name) const;
    const OperationInfo* operation(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    std::unique_ptr<Component> create() const { return create_ ? create_() : nullptr; }
    /// A copy of `source` (its fields; runtime state as its copy constructor decides); null when
    /// the type cannot be copied.
    std::unique_ptr<Component> clone(const Component& source) const { return clone_ ? clone_(source) : nullptr; }

    template <class T> static const TypeInfo& of();

private:
    template <class T> friend class TypeBuilder;
    std::string name_;
    uint32_t id_ = 0;
    uint32_t hooks_ = 0;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
    std::function<std::unique_ptr<Component>()> create_;
    std::function<std::unique_ptr<Component>(const Component&)> clone_;
};

/// The class name without namespaces ("game::GameScript" -> "GameScript").
std::string shortTypeName(const std::type_info& type);
/// The next TypeInfo id.
uint32_t nextTypeId();

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    TypeBuilder& name(std::string n) { info_.name_ = std::move(n); return *this; }
    /// An editor-set field; the member's type picks how scene files spell it (Reflect.h).
    template <class M> TypeBuilder& field(const char* name, M T::*member);
    /// The same, for a field whose numbers must stay within `limits`.
    template <class M> TypeBuilder& field(const char* name, M T::*member, FieldLimits limits);
    TypeBuilder& op(const char* name, void (T::*fn)());
    TypeBuilder& op(const char* name, void (T::*fn)(std::string));
    TypeBuilder& op(const char* name, void (T::*fn)(const std::string&));
    TypeBuilder& op(const char* name, void (T::*fn)(int));
    TypeBuilder& op(const char* name, void (T::*fn)(float));

private:
    TypeInfo& info_;
};

namespace detail {
template <class T, class = void> struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::describe(std::declval<TypeBuilder<T>&>()))>> : std::true_type {};

// A member pointer to an inherited virtual has the base's class type; an override has T's.
template <class T, class Base, class Fn>
constexpr bool overrides(Fn T::*, Fn Base::*) { return !std::is_same_v<T, Base>; }
} // namespace detail

class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    template <class T> void add() { add(TypeInfo::of<T>()); }
    void add(const TypeInfo& info);
    const TypeInfo* find(std::string_view name) const;

private:
    std::unordered_map<std::string, const TypeInfo*> types_;
};

} // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
const TypeInfo& TypeInfo::of() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name_ = shortTypeName(typeid(T));
        t.id_ = nextTypeId();
        uint32_t h = 0;
        if (detail::overrides(&T::onFrame, &Component::onFrame)) h |= HookFrame;
        if (detail::overrides(&T::onLateFrame, &Component::onLateFrame)) h |= HookLateFrame;
        if (detail::overrides(&T::onPhysicsStep, &Component::onPhysicsStep)) h |= HookPhysicsStep;
        if (detail::overrides(&T::onApplicationPause, &Component::onApplicationPause) ||
            detail::overrides(&T::onApplicationFocus, &Component::onApplicationFocus) ||
            detail::overrides(&T::onApplicationQuit, &Component::onApplicationQuit))
            h |= HookApplication;
        t.hooks_ = h;
        if constexpr (std::is_default_constructible_v<T>) t.create_ = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (std::is_copy_constructible_v<T>)
            t.clone_ = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
        if constexpr (detail::HasDescribe<T>::value) {
            TypeBuilder<T> builder(t);
            T::describe(builder);
        }
        return t;
    }();
    return info;
}

} // namespace engine
