#pragma once
// TunnelCrack: a rock that a running drill bores through. A sprite mask opens behind the drill
// (the opening never closes) and the rock's polygon collider is cut back to just beyond the drill
// tip, so the vehicle drives into the rock. Its gate (drillChecker) enables it only while the bit
// is at the rock; a rock found incomplete at start stays inert for the level.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
class PolygonCollider2D;
class SpriteMask;
class SpriteRenderer;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class DrillBit;

class TunnelCrack final : public engine::Component {
public:
    /// The drill bit (with DrillBit and a collider).
    engine::Ref<engine::GameObject> drill;
    /// The point at the drill's tip.
    engine::Ref<engine::GameObject> drillCollpoint;
    /// Reveals the tunnel; its sprite's pivot is on its left edge.
    engine::Ref<engine::SpriteMask> mask;
    /// The rock's picture; optional.
    engine::Ref<engine::SpriteRenderer> rock;
    bool digToRight = true;
    /// World units the opening runs ahead of the drill tip.
    float extraMargin = 0.1f;
    /// World units between the drill tip and the cut collider edge.
    float colliderClearance = 0.05f;
    /// Keep the mask at its own height (false: follow the drill's height).
    bool lockMaskYPosition = true;

    /// World x of the tunnel's start.
    float anchorX = 0;
    /// World width of the mask's sprite at scale 1.
    float baseMaskWidthWorld = 0.1f;
    /// The longest opening so far, world units.
    float maxDist = 0;
    float lastDrillX = 0;
    bool hasStartedDigging = false;

    void onFirstPass() override;
    void onSecondPass() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void CrackTunnelVisual();
    void CrackTunnelPhysics();

    static void describe(engine::TypeBuilder<TunnelCrack>& t);

private:
    bool bitRunning() const;
    engine::Ref<engine::PolygonCollider2D> poly_;
    engine::RuntimeOnly<std::vector<engine::Vec2>> currentPath_;
    engine::Ref<DrillBit> drillScript_;
    engine::RuntimeOnly<bool> inert_;
    engine::RuntimeOnly<bool> collapsed_;
};

} // namespace game
