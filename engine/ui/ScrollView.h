#pragma once
// ScrollView: a viewport that shows part of a taller content element and moves it by dragging.
// Put it on the viewport element (with a Graphic, so it takes the pointer); `content` is a child
// whose top edge is anchored to the viewport's top.
//
//   content                               the element that moves
//   verticalNormalizedPosition() / set    1 shows the top of the content, 0 its bottom
//
// A drag moves the content with the pointer and stops at either end; content no taller than the
// viewport does not move.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerListener.h"

namespace engine {

class RectTransform;
template <class T> class TypeBuilder;

class ScrollView : public Component, public PointerListener {
public:
    Ref<RectTransform> content;

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;

    static void describe(TypeBuilder<ScrollView>& t);

private:
    /// How far the content can move, canvas units (0 when it fits).
    float range() const;
    float localY(Vec2 screenPoint) const;
    float lastY_ = 0;
};

} // namespace engine
