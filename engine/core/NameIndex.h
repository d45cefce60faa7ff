#pragma once
// NameIndex: every object placed in a world's tree, by name, in no order.
//
//   add / remove          an object under its current name (rename: remove, set, add)
//   first(name)           one object of that name, null when there is none; next(o) the one after
//   clear                 forgets every object at once (a whole scene gone), keeping the room
//
// A level holds thousands of props, nearly every one with a name of its own: a table of one slot
// per name, open and probed in line, with the objects of one name linked through themselves,
// costs no allocation per object, and a scene that goes clears it in one sweep of the slots,
// where a node per name had to be found and freed for each of them, long out of cache.

#include "engine/core/GameObject.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine {

class NameIndex {
public:
    // Inline, eight bytes at a step: object names are short, and the library's out-of-line byte
    // hash cost more than the rest of a lookup.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const {
            constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
            uint64_t h = s.size() * k;
            size_t i = 0;
            for (; i + 8 <= s.size(); i += 8) {
                uint64_t chunk;
                std::memcpy(&chunk, s.data() + i, 8);
                h = (h ^ chunk) * k;
                h ^= h >> 32;
            }
            uint64_t tail = 0;
            std::memcpy(&tail, s.data() + i, s.size() - i);
            h = (h ^ tail) * k;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };

    void add(GameObject& object);
    void remove(GameObject& object);
    GameObject* first(std::string_view name) const;
    static GameObject* next(const GameObject& object) { return object.nextSameName_; }
    void clear();
    /// Names with at least one object.
    size_t names() const { return used_; }

private:
    // A slot holds the first object of one name, and that name's hash (empty: no object).
    struct Slot {
        GameObject* head = nullptr;
        size_t hash = 0;
    };
    // From the hash's high bits, spread once more: names of a level share their first letters and
    // their length ("prop12", "prop13"), and then the hash's lowest bits hardly differ, which
    // would crowd them into a few runs of the table.
    size_t home(size_t hash) const {
        return size_t((uint64_t(hash) * 0x9E3779B97F4A7C15ull) >> (std::countl_zero(slots_.size()) + 1));
    }
    size_t find(std::string_view name, size_t hash) const; // its slot, or the empty one that ends its run
    void grow();
    void vacate(size_t slot);

    std::vector<Slot> slots_; // a power of two of them, at most half in use
    size_t used_ = 0;
};

} // namespace engine
