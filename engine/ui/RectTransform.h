#pragma once
// RectTransform: a UI element's rectangle, laid out inside its parent's rectangle.
//
//   anchorMin / anchorMax      corners of the anchor box, as fractions of the parent's rectangle
//   pivot                      the point of the own rectangle that sits at the position
//   anchoredPosition()         the pivot's offset from the anchor box's reference point
//   sizeDelta                  added to the anchor box's size (the size itself for point anchors)
//   localScale / localRotation the object's Transform's (one source of truth for the object)
//   rect()                     own rectangle relative to the pivot, canvas units
//   localToScreen / worldCorners / containsScreenPoint / screenToLocal   screen pixels
//
// Canvas units are the canvas's reference pixels; the root Canvas scales them to the screen.
// The object's Transform local position is kept equal to the laid-out position: write it and
// the anchored position follows (scene files give the position as "rect": {"anchoredPosition"}).
// Scale and rotation stay on the Transform ("transform": {"scale", "rotation"} in scene files).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

template <class T> class TypeBuilder;
class Camera;

class RectTransform : public Component {
public:
    RectTransform() = default;
    /// A copy takes the source's position as it stands, a Transform write not yet read back included.
    RectTransform(const RectTransform& other);

    Vec2 anchorMin{0.5f, 0.5f}; ///< fraction of the parent's rectangle, (0, 0) = bottom left
    Vec2 anchorMax{0.5f, 0.5f}; ///< fraction of the parent's rectangle
    Vec2 pivot{0.5f, 0.5f};     ///< fraction of the own rectangle
    Vec2 sizeDelta{100, 100};   ///< canvas units added to the anchor box's size

    /// Canvas units from the anchor box's reference point (its point at `pivot`) to the pivot.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    Vec3 localScale() const { return transform().localScale(); }
    void setLocalScale(Vec3 scale) { transform().setLocalScale(scale); }
    /// Degrees about z.
    float localRotation() const { return transform().localRotation(); }
    void setLocalRotation(float degrees) { transform().setLocalRotation(degrees); }

    /// The own rectangle relative to the pivot, canvas units (width and height are its size).
    FloatRect rect() const;
    /// The rectangle of the parent this one lays out in (a root canvas's for its children).
    FloatRect parentRect() const;

    /// Own local space (canvas units, origin at the pivot) to screen pixels.
    Affine2 localToScreen() const;
    /// Corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> worldCorners() const;
    /// Whether the screen point lies inside the rectangle. Screen-space overlay canvases need no
    /// camera; `eventCamera` is accepted for the pointer events that carry one.
    bool containsScreenPoint(Vec2 screenPoint, const Camera* eventCamera = nullptr) const;
    Vec2 screenToLocal(Vec2 screenPoint) const;
    /// Whether `rect` (in a space that `localToScreen` maps to the screen) holds the screen point.
    static bool contains(const Affine2& localToScreen, const FloatRect& rect, Vec2 screenPoint);

    /// Writes the laid-out position into the Transform (after reading back a position written
    /// there). Every pass of the UI over its canvases does this; the setters do it at once.
    void syncTransform() const;

    /// Where an object inside a canvas is: its local-to-screen transform and its rectangle (empty
    /// for an object without a RectTransform).
    struct Placement {
        Affine2 toScreen; ///< local space (canvas units from the pivot) to screen pixels
        FloatRect rect;   ///< the own rectangle in local space, canvas units
    };
    /// Any object's placement, worked out up through its parents.
    static Placement placementOf(const GameObject& object);
    /// A child's placement from its parent's.
    static Placement placeChild(const GameObject& child, const Placement& parent);
    /// The same for a child known not to be a root canvas (anything below one): what walking a
    /// canvas top down uses.
    static Placement placeInCanvas(const GameObject& child, const Placement& parent);
    /// The same with the child's RectTransform (null: it has none) already at hand.
    static Placement placeInCanvas(const GameObject& child, const RectTransform* rect, const Placement& parent);
    /// A child's placement kept with every bit `placeInCanvas` read of the child, as the child stood
    /// after placing (its Transform, its fields, what it last wrote into the Transform).
    struct KeptPlacement {
        struct Inputs {
            Vec3 position;
            float rotation = 0;
            Vec3 scale;
            Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, written, reference;
            float synced = 0;
        };
        bool valid = false;
        Inputs from;
        Placement at;
    };
    /// `kept.at` while the parent stands as when it was made (`parentMoved` false) and the child
    /// reads as it did then — placing again would give those very floats and write nothing —
    /// else the child placed afresh into `kept`. Whether the placement differs from the last one.
    static bool placeKept(const GameObject& child, const RectTransform* rect, const Placement& parent, bool parentMoved,
                          KeptPlacement& kept);
    /// Whether the child's own fields (null: it has none) read as when `kept` was made. The rest
    /// of what placing reads lies in its Transform and in what placing last wrote there.
    static bool sameFields(const RectTransform* rect, const KeptPlacement& kept);
    /// Whether placing the child (its Transform, its rect) again would read what `kept` was made
    /// from, bit for bit.
    static bool readsAsKept(const Transform& child, const RectTransform* rect, const KeptPlacement& kept);
    /// Grows whenever placing leaves an element another record of what it wrote into its
    /// Transform: while this and Transform::edits() stand still, the fields are all that can move one.
    static uint64_t syncs() { return syncs_; }

    static void describe(TypeBuilder<RectTransform>& t);

private:
    FloatRect rectIn(const FloatRect& parent) const;
    Vec2 anchorReference(const FloatRect& parent) const;
    /// The laid-out local position in `parent`, synced with the Transform.
    Vec2 syncedPosition(const FloatRect& parent) const;

    mutable Vec2 anchoredPosition_{}; // follows Transform writes when read back
    struct Synced {
        bool valid = false;
        Vec2 written;   // the Transform position last written
        Vec2 reference; // the anchor reference it was written for
    };
    mutable RuntimeOnly<Synced> synced_;
    static inline uint64_t syncs_ = 0;
};

// Inline: every pass asks them of every element, and most elements rest.
inline bool RectTransform::sameFields(const RectTransform* r, const KeptPlacement& kept) {
    if (!r) return true;
    const KeptPlacement::Inputs& in = kept.from;
    return sameBits(r->anchorMin, in.anchorMin) && sameBits(r->anchorMax, in.anchorMax) && sameBits(r->pivot, in.pivot) &&
           sameBits(r->sizeDelta, in.sizeDelta) && sameBits(r->anchoredPosition_, in.anchoredPosition);
}

inline bool RectTransform::readsAsKept(const Transform& t, const RectTransform* r, const KeptPlacement& kept) {
    const KeptPlacement::Inputs& in = kept.from;
    if (!sameBits(t.localPosition(), in.position) || !sameBits(t.localRotation(), in.rotation) ||
        !sameBits(t.localScale(), in.scale) || !sameFields(r, kept))
        return false;
    if (!r) return true;
    const Synced& s = *r->synced_;
    return sameBits(s.written, in.written) && sameBits(s.reference, in.reference) && s.valid == (in.synced != 0);
}

} // namespace engine
