#pragma once
// PhysicsSettings: how the 2D world is set up — gravity, solver iterations, which layers collide,
// whether queries report triggers. Read from the "physics" section of assets/settings/project.json:
//
//   "physics": {"gravity": [0, -9.81], "ignoreLayerPairs": [["Water", "Enemy"], [3, 10]],
//               "queriesHitTriggers": true}
//
// Layers are named (through the project's layer names) or given by index 0..31.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace engine {

struct ProjectSettings;

struct PhysicsSettings {
    /// World units per second squared.
    Vec2 gravity{0.f, -9.81f};
    /// Box2D velocity solver passes per step.
    int velocityIterations = 8;
    /// Box2D position solver passes per step.
    int positionIterations = 3;
    /// Whether raycasts and overlap queries report trigger colliders.
    bool queriesHitTriggers = true;
    /// Bit j of entry i: layer i collides with layer j (kept symmetric).
    std::array<uint32_t, 32> layerCollisionMasks = allLayers();

    /// Lets layers `a` and `b` touch or not; indices outside 0..31 are ignored.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const {
        return a >= 0 && a < 32 && b >= 0 && b < 32 && (layerCollisionMasks[a] >> b & 1u);
    }

    /// The project's physics section; bad entries are logged and skipped, the rest is read.
    static PhysicsSettings fromProject(const ProjectSettings& project);

private:
    static std::array<uint32_t, 32> allLayers() {
        std::array<uint32_t, 32> m;
        m.fill(~0u);
        return m;
    }
};

} // namespace engine
