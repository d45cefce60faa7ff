#pragma once
// LayerMask: a set of the 32 object layers, one bit per layer (bit n = layer n).
// Scene files spell it as a number, a list of layer names (["Default", "Water"]), "everything"
// or "nothing" (RenderFields.h).

#include <cstdint>

namespace engine {

struct LayerMask {
    uint32_t bits = ~0u; ///< bit n set: layer n is in the set
    bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
};

} // namespace engine
