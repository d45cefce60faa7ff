#include "engine/render/Camera.h"

#include "engine/core/ComponentCast.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/RenderFields.h"

#include <cmath>

namespace engine {

namespace {
// Every camera there is: the main one is asked for many times a frame, and a walk of the world
// for it grew with the level. The list is never destroyed, so a camera held by an object of static
// lifetime (an engine kept for the whole run) can still leave it at exit.
std::vector<Camera*>& everyCamera() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}
} // namespace

Camera::Camera() { everyCamera().push_back(this); }

Camera::Camera(const Camera& other) : Component(other), orthographicSize(other.orthographicSize), rect(other.rect),
    depth(other.depth), clearFlags(other.clearFlags), backgroundColor(other.backgroundColor), cullingMask(other.cullingMask) {
    everyCamera().push_back(this);
}

Camera::~Camera() { std::erase(everyCamera(), this); }

Camera* Camera::main() {
    const World& world = Engine::current().world();
    // As a walk of the active objects in listing order would find it.
    auto reachable = [](const GameObject& o) {
        for (const GameObject* p = &o; p; p = p->parent())
            if (!p->activeInHierarchy()) return false;
        return true;
    };
    Camera* found = nullptr;
    for (Camera* cam : everyCamera()) {
        if (!cam->isActiveAndEnabled()) continue;
        const GameObject& o = cam->gameObject();
        if (&o.world() != &world || o.tag() != "MainCamera" || !reachable(o)) continue;
        if (!found || world.listedBefore(o, found->gameObject())) found = cam;
    }
    return found;
}

FloatRect Camera::pixelRect() const {
    const Vec2 screen = Engine::current().input().screenSize();
    // The viewport is clipped to the screen, as a rectangle partly off screen would be.
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return {x0 * screen.x, y0 * screen.y, std::max(0.f, x1 - x0) * screen.x, std::max(0.f, y1 - y0) * screen.y};
}

float Camera::aspect() const {
    FloatRect r = pixelRect();
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.f;
}

float Camera::pixelsPerUnit() const {
    FloatRect r = pixelRect();
    return orthographicSize > 0 && r.height > 0 ? r.height / (2.f * orthographicSize) : 1.f;
}

Affine2 Camera::worldToScreen() const {
    FloatRect r = pixelRect();
    Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    float s = pixelsPerUnit();
    Vec2 eye = transform().position().xy();
    Affine2 view = Affine2::trs({}, -transform().rotation(), {s, s}) * Affine2::trs(-eye, 0, {1, 1});
    view.tx += centre.x;
    view.ty += centre.y;
    return view;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return {worldToScreen().apply(world.xy()), world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return {worldToScreen().inverse().apply(screen.xy()), screen.z + transform().position().z};
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    FloatRect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.f, r.height > 0 ? (screen.y - r.y) / r.height : 0.f, screen.z};
}

Bounds Camera::viewBounds() const {
    FloatRect r = pixelRect();
    Affine2 toWorld = worldToScreen().inverse();
    Vec2 corners[4] = {toWorld.apply({r.x, r.y}), toWorld.apply({r.x + r.width, r.y}),
                       toWorld.apply({r.x, r.y + r.height}), toWorld.apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    constexpr float kUnbounded = 1e30f;
    return Bounds::fromMinMax({lo, -kUnbounded}, {hi, kUnbounded});
}

void Camera::onEnabled() {
    if (auto registry = RenderRegistry::current()) registry->add(*this);
}

void Camera::onDisabled() { RenderRegistry::leave(*this); }

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("rect", &Camera::rect)
        .field("depth", &Camera::depth)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("cullingMask", &Camera::cullingMask);
}

} // namespace engine
