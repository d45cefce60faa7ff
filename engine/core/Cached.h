#pragma once
// Cached: an answer kept together with the version of what it was worked out from, so that a
// lookup repeated every frame is worked out again only when its source could have changed.
//
//   nextVersion()          a version number never handed out before in this process (never 0)
//   Cached<T>::get(v, f)   the kept answer while the source is still at version v, else f()
//
// A source (the world's find, the preference store) takes a new number at every change that
// could alter an answer. The numbers are unique across sources, so an answer kept from one world
// or store is never taken for another's, and a copy of a Cached starts empty: a copied component
// works its own answer out.

#include <atomic>
#include <cstdint>
#include <utility>

namespace engine {

inline uint64_t nextVersion() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

template <class T>
class Cached {
public:
    Cached() = default;
    Cached(const Cached&) {}
    Cached& operator=(const Cached&) {
        version_ = 0;
        return *this;
    }

    template <class Compute>
    const T& get(uint64_t version, Compute&& compute) {
        if (version != version_) {
            value_ = std::forward<Compute>(compute)();
            version_ = version;
        }
        return value_;
    }

private:
    T value_{};
    uint64_t version_ = 0; // no source is ever at version 0
};

} // namespace engine
