#pragma once
// Canvas: the root of a screen-space UI, drawn over the world after every camera. Its children
// lay out in a rectangle of canvas units that the canvas scales to fill the screen.
//
//   referenceResolution / matchWidthOrHeight   how canvas units relate to screen pixels
//   scaleFactor()          screen pixels per canvas unit
//   size()                 the canvas's rectangle in canvas units (the screen divided by the scale)
//   toScreen()             canvas space (origin at the screen's centre) to screen pixels
//   rootOf(object)         the root canvas an object is drawn on
//
// A canvas inside another canvas is an ordinary group of the outer one. Canvases draw in the
// order they were first enabled; within one, children in order (later siblings on top).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>

namespace engine {

template <class T> class TypeBuilder;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080}; ///< canvas units the layout is authored for
    /// 0: the width decides the scale, 1: the height, between: a logarithmic blend of the two.
    float matchWidthOrHeight = 0.5f;

    /// Screen pixels per canvas unit (for a root canvas; 1 for a nested one).
    float scaleFactor() const;
    /// Canvas units.
    Vec2 size() const;
    Affine2 toScreen() const;
    /// No canvas above it.
    bool isRoot() const;

    /// The topmost canvas on `object` or above it, or null.
    static Canvas* rootOf(const GameObject& object);
    /// The canvas on `object` when it is a root canvas, or null.
    static Canvas* rootOn(const GameObject& object);

    /// Places its own Transform so that canvas space reads as screen pixels in world space.
    void updateTransform();

    void onEnabled() override;

    static void describe(TypeBuilder<Canvas>& t);

private:
    float rootScale(Vec2 screen) const;

    // Every pass of the UI and every label asks for the scale, each answer two logarithms and a
    // power: the last one is kept with the bits it came from.
    struct Scale {
        bool valid = false;
        std::array<uint32_t, 5> from{}; // screen size, reference resolution, match
        float factor = 1;
    };
    mutable RuntimeOnly<Scale> scale_;
};

} // namespace engine
