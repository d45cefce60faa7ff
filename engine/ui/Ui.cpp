/*
 * Registers the UI's component types and exposes the color of images and labels to animators.
 */
#include "engine/ui/Ui.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/AnimationTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WorldLabel.h"

namespace engine {

// Both color accessors cast a Component straight to Graphic without a check, so a type name added
// to that loop must belong to a class derived from Graphic. Image and Label share one pair of
// accessors because the field lives in that base.
void registerUiTypes() {
    auto& r = ComponentRegistry::instance();
    r.add<Canvas>();
    r.add<RectTransform>();
    r.add<Image>();
    r.add<Label>();
    r.add<Button>();
    r.add<Joystick>();
    r.add<SafeAreaFitter>();
    r.add<ScrollView>();
    r.add<RectMask>();
    r.add<WorldLabel>();

    // Animators fade and tint UI graphics (the full-screen fade is an image).
    for (const char* type : {"Image", "Label"})
        AnimationTargets::addColor(
            type, "color", [](const Component& c) { return static_cast<const Graphic&>(c).color; },
            [](Component& c, Color v) { static_cast<Graphic&>(c).color = v; });
}

} // namespace engine
