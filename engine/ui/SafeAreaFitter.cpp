/*
 * Expresses the safe area as anchor fractions, so the element's size comes from its parent alone.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

FloatRect SafeAreaFitter::safeArea() {
    const Vec2 screen = input().screenSize();
    return {0, 0, screen.x, screen.y};
}

void SafeAreaFitter::fit() {
    RectTransform* r = gameObject().getComponent<RectTransform>();
    const Vec2 screen = input().screenSize();
    if (!r || screen.x <= 0 || screen.y <= 0) return;
    const FloatRect safe = safeArea();
    r->anchorMin = {safe.x / screen.x, safe.y / screen.y};
    r->anchorMax = {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y};
    r->sizeDelta = {};
    // Comes last because the setter writes the laid-out position into the Transform at once, using
    // the anchors and size set above.
    r->setAnchoredPosition({});
}

} // namespace engine
