/*
 * Opens a tunnel along two paths while the bit runs: each frame stretches the mask from a fixed
 * anchor, and each physics step in which the drill has moved clips the rock's polygon. The first
 * pass caches the polygon, the bit's script and the sprite width; the second sets the anchor and
 * closes the mask. Clipping waits for hasStartedDigging, which the frame pass sets. The working
 * outline lives in currentPath_ and carries each cut over to the next, until collapsed_ ends the
 * cutting.
 */
#include "game/props/TunnelCrack.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vehicles/tools/DrillBit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace game {

namespace {

constexpr float kNoWidth = 0.0001f;
// Narrower than this the rock has nothing left to cut: a path squeezed flatter would be a
// degenerate polygon.
constexpr float kCollapsedWidth = 0.001f;

// The tolerance is a millionth of the larger magnitude, with a tiny floor for values near zero: at
// x = 100, moves below about 0.0001 count as none.
bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8);
}

} // namespace

void TunnelCrack::describe(engine::TypeBuilder<TunnelCrack>& t) {
    t.field("drill", &TunnelCrack::drill)
        .field("drillCollpoint", &TunnelCrack::drillCollpoint)
        .field("mask", &TunnelCrack::mask)
        .field("rock", &TunnelCrack::rock)
        .field("digToRight", &TunnelCrack::digToRight)
        .field("extraMargin", &TunnelCrack::extraMargin)
        .field("colliderClearance", &TunnelCrack::colliderClearance)
        .field("lockMaskYPosition", &TunnelCrack::lockMaskYPosition)
        .op("CrackTunnelVisual", &TunnelCrack::CrackTunnelVisual)
        .op("CrackTunnelPhysics", &TunnelCrack::CrackTunnelPhysics);
}

void TunnelCrack::onFirstPass() {
    auto* poly = gameObject().getComponent<engine::PolygonCollider2D>();
    poly_ = engine::Ref<engine::PolygonCollider2D>(poly);
    if (poly && poly->pathCount() > 0) *currentPath_ = poly->getPath(0);
    if (drill) drillScript_ = engine::Ref<DrillBit>(drill->getComponent<DrillBit>());
    baseMaskWidthWorld = mask && mask->sprite ? mask->sprite->size().x : 1;
}

void TunnelCrack::onSecondPass() {
    if (!drill || !drillCollpoint || !mask) {
        // Kept apart from the enabled state: the gate may enable the component again, and the two
        // ops can be called directly. Both test this flag before they use the references.
        engine::Log::error("TunnelCrack: Missing references!");
        *inert_ = true;
        setEnabled(false);
        return;
    }
    anchorX = mask->transform().position().x;
    lastDrillX = drill->transform().position().x;
    const engine::Vec3 s = mask->transform().localScale();
    // At width 0 the mask covers nothing, so the rock, drawn only outside it, looks whole until
    // digging starts.
    mask->transform().setLocalScale({0, s.y, 1});
    if (rock) rock->maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
}

bool TunnelCrack::bitRunning() const { return !*inert_ && drillScript_ && drillScript_->startAction; }

void TunnelCrack::onFrame() {
    if (!bitRunning()) return;
    hasStartedDigging = true;
    CrackTunnelVisual();
}

void TunnelCrack::CrackTunnelVisual() {
    if (*inert_) return;
    if (auto* drillCollider = drill->getComponent<engine::Collider2D>(); drillCollider && poly_)
        engine::Physics2D::ignoreCollision(*drillCollider, *poly_);
    // The maximum holds the opening when the drill backs off: a tip 2 units from the anchor gives
    // 2.1 with the default margin, and it stays 2.1 when the tip returns to 1.
    maxDist = std::max(maxDist, extraMargin + std::fabs(drillCollpoint->transform().position().x - anchorX));
    engine::Transform& m = mask->transform();
    // Turns a world width into a scale: an opening of 2.1 over a sprite 4 units wide gives 0.525.
    // The guard avoids dividing by a width near zero.
    const float scaleX = baseMaskWidthWorld <= kNoWidth ? 1 : maxDist / baseMaskWidthWorld;
    m.setLocalScale({scaleX, m.localScale().y, 1});
    const engine::Vec3 at = m.position();
    // The sprite extends to the right of its pivot, so digging to the left moves the pivot back by
    // the full opening, which keeps the right edge on the anchor.
    const float x = digToRight ? anchorX : anchorX - scaleX * baseMaskWidthWorld;
    const float y = lockMaskYPosition ? at.y : drill->transform().position().y;
    m.setPosition({x, y, at.z});
}

void TunnelCrack::onPhysicsStep() {
    if (!hasStartedDigging || !bitRunning()) return;
    const float x = drill->transform().position().x;
    // lastDrillX is left alone here, so moves too small to count add up until they trigger a cut.
    if (approximately(x, lastDrillX)) return;
    CrackTunnelPhysics();
    lastDrillX = x;
}

void TunnelCrack::CrackTunnelPhysics() {
    auto& path = *currentPath_;
    if (*inert_ || *collapsed_ || !poly_ || path.empty()) return;
    // The path's points are in the rock's local space, so the tip has to be brought there before
    // they are compared.
    const float px = transform().inverseTransformPoint(drillCollpoint->transform().position().xy()).x;
    const float turn = transform().rotation() * 3.14159265f / 180;
    // The clearance shrinks with the rock's rotation, given in degrees: 0.05 at 60 degrees becomes
    // 0.025. Dropping the signs keeps the margin from turning negative.
    const float c = std::fabs(std::fabs(colliderClearance) * std::cos(turn));
    bool moved = false;
    for (engine::Vec2& p : path) {
        // Points behind the limit are pushed onto it and the others stay. Digging right with the
        // tip at 3 and c at 0.05, a point at 1 moves to 2.95 while one at 5 is untouched.
        if (digToRight && p.x < px - c) p.x = px - c, moved = true;
        else if (!digToRight && p.x > px + c) p.x = px + c, moved = true;
    }
    if (!moved) return;
    const auto [lo, hi] = std::minmax_element(path.begin(), path.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
    if (hi->x - lo->x < kCollapsedWidth) {
        // Bored right through: the rock no longer stands in the way, and cutting stops here.
        *collapsed_ = true;
        poly_->setEnabled(false);
        return;
    }
    poly_->setPath(0, path);
}

} // namespace game
