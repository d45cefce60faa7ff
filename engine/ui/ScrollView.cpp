/*
 * Maps drags and a normalized position onto the content's anchored y, which runs from 0 (top
 * shown) to range() (bottom shown).
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void ScrollView::describe(TypeBuilder<ScrollView>& t) { t.field("content", &ScrollView::content); }

float ScrollView::range() const {
    const auto* viewport = gameObject().getComponent<RectTransform>();
    if (!content || !viewport) return 0;
    return std::max(0.f, content->rect().height - viewport->rect().height);
}

float ScrollView::verticalNormalizedPosition() const {
    const float r = range();
    if (!content || r <= 0) return 1;
    // With content 500 high in a viewport of 200 the range is 300, so y = 75 reads as 0.75.
    return 1 - std::clamp(content->anchoredPosition().y / r, 0.f, 1.f);
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    if (!content) return;
    const Vec2 p = content->anchoredPosition();
    content->setAnchoredPosition({p.x, (1 - std::clamp(position, 0.f, 1.f)) * range()});
}

float ScrollView::localY(Vec2 screenPoint) const {
    const auto* viewport = gameObject().getComponent<RectTransform>();
    return viewport ? viewport->screenToLocal(screenPoint).y : 0;
}

// Sets the point the first drag is measured from.
void ScrollView::onPointerDown(const PointerEvent& e) { lastY_ = localY(e.position); }

void ScrollView::onPointerDrag(const PointerEvent& e) {
    const float y = localY(e.position);
    const float r = range();
    if (content && r > 0) {
        const Vec2 p = content->anchoredPosition();
        content->setAnchoredPosition({p.x, std::clamp(p.y + (y - lastY_), 0.f, r)});
    }
    // Updated even when the content is stopped at an end, so reversing the drag moves it at once.
    lastY_ = y;
}

} // namespace engine
