#pragma once
// Camera: an orthographic view of the world drawn into a rectangle of the screen.
//
//   orthographicSize, rect, depth, clearFlags, backgroundColor, cullingMask   its settings
//   Camera::main()                 the camera on the active object tagged "MainCamera"
//   aspect / pixelRect / viewBounds
//   worldToScreenPoint / screenToWorldPoint / screenToViewportPoint
//   worldToScreen()                the same mapping as an affine transform (what drawing uses)
//
// Screen points are pixels with the origin at the bottom left and y up, like engine::Input; the
// screen is Input::screenSize(). A screen point's z is the distance in front of the camera along
// world z (world z minus the camera's z). The view follows the camera's position and z rotation;
// its scale is ignored.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/LayerMask.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderRegistry.h"

#include <array>

namespace engine {

template <class T> class TypeBuilder;

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };
    friend constexpr std::array<const char*, 3> enumNames(ClearFlags) { return {"solidColor", "depthOnly", "nothing"}; }

    float orthographicSize = 5;           ///< half the view's height, world units
    FloatRect rect{0, 0, 1, 1};           ///< viewport as fractions of the screen, from the bottom left
    float depth = 0;                      ///< cameras draw in increasing depth
    ClearFlags clearFlags = ClearFlags::SolidColor; ///< depthOnly and nothing keep what earlier cameras drew
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1}; ///< the clear colour
    LayerMask cullingMask;                ///< layers this camera draws
    // (a setting added here is copied in Camera(const Camera&) too)

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    /// The enabled camera on the first active object tagged "MainCamera", or null.
    static Camera* main();

    /// Width over height of the viewport in pixels (1 for an empty viewport).
    float aspect() const;
    /// The viewport in screen pixels.
    FloatRect pixelRect() const;
    /// What the camera sees, in world units (z unbounded).
    Bounds viewBounds() const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    /// Screen pixels to 0..1 across the viewport (z unchanged).
    Vec3 screenToViewportPoint(Vec3 screen) const;
    /// World x, y to screen pixels.
    Affine2 worldToScreen() const;

    void onEnabled() override;
    void onDisabled() override;
    static void describe(TypeBuilder<Camera>& t);

private:
    friend class RenderRegistry;
    float pixelsPerUnit() const;
    RuntimeOnly<RenderMembership> membership_;
};

} // namespace engine
