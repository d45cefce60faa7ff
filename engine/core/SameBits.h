#pragma once
// sameBits(x, y): whether two plain values hold the very same bytes. A kept answer compares what
// it was worked out from this way, so that -0 replacing 0 (which sorts and divides differently) or
// one NaN replacing another counts as a change, where == would call them equal or never equal.
//
// Inline and of a fixed size, so the compiler folds it into a few loads and compares (no call).

#include <cstring>
#include <type_traits>

namespace engine {

template <class T> inline bool sameBits(const T& x, const T& y) {
    static_assert(std::is_trivially_copyable_v<T>, "compares bytes: only for plain values");
    return std::memcmp(&x, &y, sizeof(T)) == 0;
}

} // namespace engine
