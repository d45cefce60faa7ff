/*
 * Flattens a canvas's active objects into one depth-first list and places them by index, pass
 * after pass. The constructor fills the list through the recursive add(), and current() swaps in a
 * new tree once the canvas or its stamp differs. placeAt() reads the parent's slot in placed_, so
 * it must run in rising index order within a pass.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRepaintListener.h"

#include <cstring>

namespace engine {

std::shared_ptr<const UiTree> UiTree::current(std::shared_ptr<const UiTree> kept, Canvas& canvas) {
    if (kept && kept->canvas_.get() == &canvas && kept->stamp_ == canvas.gameObject().treeStamp()) return kept;
    return std::shared_ptr<const UiTree>(new UiTree(canvas));
}

UiTree::UiTree(Canvas& canvas) : canvas_(&canvas), stamp_(canvas.gameObject().treeStamp()) {
    add(canvas.gameObject(), -1);
    // Sized once add() has finished, because placeAt() indexes elements_ and placed_ with the same
    // i.
    placed_.resize(elements_.size());
}

void UiTree::add(GameObject& object, int parent) {
    const int index = static_cast<int>(elements_.size());
    // Children are added only after this object's components, so its graphics lie side by side: a
    // root with two graphics and a child with one get the ranges [0, 2) and [2, 3).
    Element e{&object, nullptr, parent, nullptr, static_cast<uint32_t>(graphics_.size()), 0};
    if (parent >= 0) e.clip = RectMask::clipping(*object.parent());
    for (const auto& c : object.components()) {
        if (!e.rect) e.rect = componentCast<RectTransform>(c.get());
        if (auto* g = componentCast<Graphic>(c.get())) graphics_.push_back(g);
        if (auto* l = componentCast<UiRepaintListener>(c.get())) repaintListeners_.push_back({Ref<Component>(c.get()), l});
    }
    e.graphicsEnd = static_cast<uint32_t>(graphics_.size());
    // Pushed before the recursion, so a parent's index is lower than its children's and the parent
    // is placed first.
    elements_.push_back(e);
    for (const auto& child : object.children())
        if (child->activeSelf()) add(*child, index);
}

// The canvas's own object is placed afresh every pass: what places it lies outside the tree.
const RectTransform::Placement& UiTree::placeAt(size_t i, bool still) const {
    const Element& e = elements_[i];
    Placed& p = placed_[i];
    if (e.parent < 0) {
        const RectTransform::Placement at = RectTransform::placementOf(*e.object);
        // Compares bits, not values: 0 turning into -0 counts as a move, while an unchanged NaN
        // does not.
        p.moved = !p.kept.valid || std::memcmp(&at, &p.kept.at, sizeof at) != 0;
        p.kept.valid = true;
        p.kept.at = at;
    } else {
        const Placed& parent = placed_[e.parent];
        const bool rests = p.kept.valid && !parent.moved &&
                           (still ? RectTransform::sameFields(e.rect, p.kept)
                                  : RectTransform::readsAsKept(e.object->transform(), e.rect, p.kept));
        // A resting element skips placeKept() and reports no move, which lets its children rest
        // too.
        p.moved = !rests && RectTransform::placeKept(*e.object, e.rect, parent.kept.at, parent.moved, p.kept);
    }
    return p.kept.at;
}

// Above the canvas's own object lies what its stamp does not cover: asked afresh.
const RectMask* UiTree::clipOf(const Element& e) const {
    if (e.parent >= 0) return e.clip;
    const GameObject* parent = e.object->parent();
    return parent ? RectMask::clipping(*parent) : nullptr;
}

} // namespace engine
