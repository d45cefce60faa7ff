/*
 * Works out UI rectangles from anchors, pivot and size, and keeps the anchored position and the
 * Transform's local position in step. Rectangles are found by climbing the parents up to a canvas
 * root, whose rectangle is centred on its origin. syncedPosition() reconciles the two positions in
 * both directions; placeInCanvas() calls it and then chains the matrix to window pixels.
 * placeKept() skips that work while its inputs hold, whereas placementOf() redoes the whole chain
 * of parents for single queries.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

FloatRect centredRect(Vec2 size) { return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}; }

} // namespace

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform::RectTransform(const RectTransform& o)
    : Component(o), anchorMin(o.anchorMin), anchorMax(o.anchorMax), pivot(o.pivot), sizeDelta(o.sizeDelta) {
    // Brings a pending move of the source's Transform into its anchored position before that is
    // copied. The sync record itself isn't taken over.
    o.syncTransform();
    anchoredPosition_ = o.anchoredPosition_;
}

FloatRect RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return {};
    if (const RectTransform* p = parent->getComponent<RectTransform>()) return p->rect();
    if (const Canvas* c = Canvas::rootOn(*parent)) return centredRect(c->size());
    // With an empty parent rectangle the anchors all fall on the origin and the size is just
    // sizeDelta.
    return {};
}

FloatRect RectTransform::rectIn(const FloatRect& p) const {
    // Anchors 0 and 1 in a parent 800 wide with a sizeDelta of -20 give 780; equal anchors leave
    // sizeDelta as the size.
    Vec2 size{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

FloatRect RectTransform::rect() const {
    if (const Canvas* c = Canvas::rootOn(gameObject())) return centredRect(c->size());
    return rectIn(parentRect());
}

Vec2 RectTransform::anchorReference(const FloatRect& p) const {
    Vec2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    // The pivot picks the point between the two anchors: in a parent from -400 to 400, anchors
    // 0.25 and 0.75 lie at -200 and 200, and a pivot of 0.5 gives 0.
    return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

Vec2 RectTransform::syncedPosition(const FloatRect& parent) const {
    Transform& t = transform();
    const Vec3 local = t.localPosition();
    Synced& s = *synced_;
    // Someone moved the Transform since we last wrote it: that move is the new anchored position.
    if (s.valid && (local.x != s.written.x || local.y != s.written.y)) anchoredPosition_ = local.xy() - s.reference;
    const Vec2 reference = anchorReference(parent);
    const Vec2 want = reference + anchoredPosition_;
    if (local.x != want.x || local.y != want.y) t.setLocalPosition({want, local.z});
    // The counter rises only when the record changes, not on each call.
    if (!s.valid || !sameBits(s.written, want) || !sameBits(s.reference, reference)) {
        s = {true, want, reference};
        ++syncs_;
    }
    return want;
}

void RectTransform::syncTransform() const {
    if (!Canvas::rootOn(gameObject())) syncedPosition(parentRect()); // a canvas places itself
}

Vec2 RectTransform::anchoredPosition() const {
    syncTransform();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    // Takes in a pending Transform move first. Otherwise the second sync would find that move and
    // overwrite the position just set.
    syncTransform();
    anchoredPosition_ = position;
    syncTransform();
}

RectTransform::Placement RectTransform::placeChild(const GameObject& child, const Placement& parent) {
    // A root canvas brings its own matrix and size, so the parent's placement is ignored.
    if (const Canvas* c = Canvas::rootOn(child)) return {c->toScreen(), centredRect(c->size())};
    return placeInCanvas(child, parent);
}

RectTransform::Placement RectTransform::placeInCanvas(const GameObject& child, const Placement& parent) {
    return placeInCanvas(child, child.getComponent<RectTransform>(), parent);
}

RectTransform::Placement RectTransform::placeInCanvas(const GameObject& child, const RectTransform* r,
                                                      const Placement& parent) {
    const Transform& t = child.transform();
    Placement out;
    Vec2 position = t.localPosition().xy();
    if (r) {
        position = r->syncedPosition(parent.rect);
        out.rect = r->rectIn(parent.rect);
    }
    const Vec3 scale = t.localScale();
    const float degrees = t.localRotation();
    // Most elements are upright: skip the trigonometry for them.
    const Affine2 local = degrees == 0 ? Affine2{scale.x, 0, 0, scale.y, position.x, position.y}
                                       : Affine2::trs(position, degrees, scale.xy());
    // The parent's matrix stands on the left, so the local one is applied to a point first.
    out.toScreen = parent.toScreen * local;
    return out;
}

static_assert(sizeof(RectTransform::Placement) == 10 * sizeof(float), "compared bit for bit: no padding");

bool RectTransform::placeKept(const GameObject& child, const RectTransform* r, const Placement& parent, bool parentMoved,
                              KeptPlacement& kept) {
    // The kept inputs don't hold the parent's matrix, so the caller has to report its change
    // through parentMoved; a false here would leave a stale placement.
    if (kept.valid && !parentMoved && readsAsKept(child.transform(), r, kept)) return false;
    const Placement at = placeInCanvas(child, r, parent);
    // Compares results and not inputs: a changed input that ends in the same placement still
    // returns false.
    const bool moved = !kept.valid || !sameBits(at, kept.at);
    // Taken after placing: placing may have written the Transform.
    const Transform& t = child.transform();
    kept = {true, {t.localPosition(), t.localRotation(), t.localScale()}, at};
    if (r) {
        KeptPlacement::Inputs& in = kept.from;
        const Synced& s = *r->synced_;
        in.anchorMin = r->anchorMin;
        in.anchorMax = r->anchorMax;
        in.pivot = r->pivot;
        in.sizeDelta = r->sizeDelta;
        in.anchoredPosition = r->anchoredPosition_;
        in.written = s.written;
        in.reference = s.reference;
        in.synced = s.valid ? 1.f : 0.f;
    }
    return moved;
}

RectTransform::Placement RectTransform::placementOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    // Recurses to the topmost object first, which starts from a default Placement.
    return placeChild(object, parent ? placementOf(*parent) : Placement{});
}

Affine2 RectTransform::localToScreen() const { return placementOf(gameObject()).toScreen; }

std::array<Vec2, 4> RectTransform::worldCorners() const {
    Affine2 m = localToScreen();
    FloatRect r = rect();
    // The order goes round the rectangle: bottom left, top left, top right, bottom right in local
    // space.
    return {m.apply({r.x, r.y}), m.apply({r.x, r.y + r.height}), m.apply({r.x + r.width, r.y + r.height}),
            m.apply({r.x + r.width, r.y})};
}

Vec2 RectTransform::screenToLocal(Vec2 screenPoint) const { return localToScreen().inverse().apply(screenPoint); }

bool RectTransform::containsScreenPoint(Vec2 screenPoint, const Camera*) const {
    // The camera isn't used, since localToScreen() already ends in screen pixels.
    return contains(localToScreen(), rect(), screenPoint);
}

bool RectTransform::contains(const Affine2& localToScreen, const FloatRect& r, Vec2 screenPoint) {
    // A rectangle scaled to nothing covers no point (its inverse would be meaningless).
    if (std::fabs(localToScreen.a * localToScreen.d - localToScreen.b * localToScreen.c) < 1e-12f) return false;
    Vec2 p = localToScreen.inverse().apply(screenPoint);
    // Edges count as inside, so a point on the border shared by two rectangles lies in both.
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

} // namespace engine
