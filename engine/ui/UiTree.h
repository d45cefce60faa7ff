#pragma once
// UiTree: a root canvas's active elements in drawing order, each with what the UI's passes ask of
// it — its RectTransform, its graphics, its repaint listeners, the mask that clips what it draws.
// Finding those means testing every component of every element for several interfaces, several
// times a frame; a tree is made once and kept for as long as the canvas object's tree stamp
// (GameObject::treeStamp) says that no element came, went, changed parent, showed or hid, and
// no component came, went, or was enabled or disabled. Each element's placement is kept too, with
// every bit it was worked out from (its parent's placement, RectTransform::placeKept): a
// pass places again only what moved, or lies in something that moved, and gives the very floats
// placing everything afresh would. Between passes that find no Transform touched anywhere, an
// element is known to stand where it was from its own fields alone.
//
//   UiTree::current(kept, canvas)   `kept` while it still describes the canvas, else a new tree
//   place(visit)                    visit(element, placement) for each element in drawing order
//   graphicsOf(element)             its graphics, in component order
//   clipOf(element)                 the enabled mask nearest above it, or null
//   repaintListeners()              every UiRepaintListener component, in drawing order

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class RectMask;
class UiRepaintListener;

class UiTree {
public:
    struct Element {
        GameObject* object;
        const RectTransform* rect; ///< null for an element without one
        int parent;                ///< index of the parent element; -1 for the canvas's own object
        const RectMask* clip;      ///< nearest enabled mask above (not for the canvas's own object)
        uint32_t firstGraphic, graphicsEnd;
    };
    struct RepaintListener {
        Ref<Component> component; // a repaint may destroy components
        UiRepaintListener* listener;
    };

    static std::shared_ptr<const UiTree> current(std::shared_ptr<const UiTree> kept, Canvas& canvas);

    const std::vector<Element>& elements() const { return elements_; }
    std::span<Graphic* const> graphicsOf(const Element& e) const {
        return {graphics_.data() + e.firstGraphic, graphics_.data() + e.graphicsEnd};
    }
    const RectMask* clipOf(const Element& e) const;
    const std::vector<RepaintListener>& repaintListeners() const { return repaintListeners_; }

    /// Places each element from its parent's placement and visits it, parents before children:
    /// what a walk of the canvas top down does.
    template <class F> void place(F&& visit) const {
        const Stillness before = stillness();
        const bool still = still_ == before;
        for (size_t i = 0; i < elements_.size(); ++i) visit(elements_[i], placeAt(i, still && stillness() == before));
        // Only a pass that touched no Transform leaves every element's Transform as its kept
        // placement read it.
        still_ = stillness() == before ? before : Stillness{};
    }

private:
    struct Placed {
        RectTransform::KeptPlacement kept;
        bool moved = false; // in this pass: its children must be placed again
    };

    // Transform::edits() and RectTransform::syncs() at a moment, the edits counted from 1 so that
    // no moment reads as {0, 0}, which stands for none.
    struct Stillness {
        uint64_t edits = 0, syncs = 0;
        bool operator==(const Stillness&) const = default;
    };
    static Stillness stillness() { return {Transform::edits() + 1, RectTransform::syncs()}; }

    explicit UiTree(Canvas& canvas);
    void add(GameObject& object, int parent);
    /// Element i placed as it stands now; its parent must have been placed in this pass. `still`:
    /// no Transform was touched since the last pass, so only the element's own fields can have
    /// moved it.
    const RectTransform::Placement& placeAt(size_t i, bool still) const;

    Ref<Canvas> canvas_;
    uint64_t stamp_ = 0;
    std::vector<Element> elements_;
    std::vector<Graphic*> graphics_;
    std::vector<RepaintListener> repaintListeners_;
    mutable std::vector<Placed> placed_; // one per element
    // The moment the last pass ended if it touched no Transform, else none. The pointer pass
    // comes after the frame's drawing with, most often, no Transform touched between: it then
    // places each element by reading its own fields alone.
    mutable Stillness still_;
};

} // namespace engine
