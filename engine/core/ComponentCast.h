#pragma once
// componentCast<T>(component): the component as a T, or null — a dynamic_cast that is asked once
// per component type and then remembered. Components are tested for their types and for the
// interfaces they implement (listener mixins) many times a frame; a component's type table names
// its exact class, so the answer, and where the T sits inside it, depend on that table alone.

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
T* componentCast(Component* c) {
    if (!c) return nullptr;
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Component, U> && std::is_final_v<U>) {
        return &c->type() == &TypeInfo::of<U>() ? static_cast<U*>(c) : nullptr;
    } else {
        constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
        constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();
        static std::vector<std::ptrdiff_t> offsets; // by type id: where the T starts, or kNotA
        const uint32_t id = c->type().id();
        if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[id];
        if (offset == kUnknown) {
            U* t = dynamic_cast<U*>(c);
            offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
        }
        if (offset == kNotA) return nullptr;
        if constexpr (std::is_base_of_v<Component, U>) return static_cast<U*>(c);
        else return reinterpret_cast<U*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<const T>(const_cast<Component*>(c));
}

} // namespace engine
