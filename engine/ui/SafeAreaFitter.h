#pragma once
// SafeAreaFitter: keeps its object's UI rectangle inside the screen's safe area (clear of notches
// and rounded corners). On a desktop window the safe area is the whole window, so the rectangle
// stretches over its whole parent (the canvas, for a window directly under it).
//
//   safeArea()   the safe area in screen pixels

#include "engine/core/Component.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class SafeAreaFitter : public Component {
public:
    static FloatRect safeArea();
    /// Sets the anchors to the safe area's share of the screen and zeroes offset and size.
    void fit();
    void onEnabled() override { fit(); }
};

} // namespace engine
