#include "engine/render/RenderSystem.h"

#include "engine/core/ComponentCast.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderListener.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Sorting order in the high half, then z reversed (farther first) in the low half, both as
// unsigned numbers that compare like the originals.
uint64_t sortKey(int order, float z) {
    const uint32_t o = static_cast<uint32_t>(order) ^ 0x80000000u;
    uint32_t bits;
    std::memcpy(&bits, &z, sizeof bits);
    const uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return (static_cast<uint64_t>(o) << 32) | ~ascending;
}

} // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), registry_(std::make_shared<RenderRegistry>()), batch_(*backend_) {}

RenderSystem::~RenderSystem() = default;

int RenderSystem::addOverlay(Overlay overlay) {
    overlays_.push_back({nextOverlay_, std::move(overlay)});
    return nextOverlay_++;
}

void RenderSystem::removeOverlay(int id) {
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [&](const OverlayEntry& o) { return o.id == id; }),
                    overlays_.end());
}

void RenderSystem::requestScreenshot(std::filesystem::path file, ScreenshotDone done) {
    screenshotFile_ = std::move(file);
    screenshotDone_ = std::move(done);
}

// Components enabled before this system was added never found it; they join at the first frame.
void RenderSystem::adoptExisting() {
    adopted_ = true;
    Engine::current().world().forEachObject(false, [&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* r = componentCast<Renderer>(c.get())) registry_->add(*r);
            else if (auto* cam = componentCast<Camera>(c.get())) registry_->add(*cam);
            else if (auto* m = componentCast<SpriteMask>(c.get())) registry_->add(*m);
        }
        return false;
    });
}

const std::vector<Renderer*>& RenderSystem::visibleRenderers(const Camera& camera) {
    const Bounds view = camera.viewBounds();
    sortScratch_.clear();
    for (Renderer* r : registry_->renderers()) {
        if (r->drawsOverUi() || !camera.cullingMask.contains(r->gameObject().layer())) continue;
        const Bounds b = r->bounds();
        if (!b.overlaps2D(view)) continue;
        sortScratch_.push_back({sortKey(r->sortingOrder, b.center.z), r->sequence(), r});
    }
    return sorted();
}

const std::vector<Renderer*>& RenderSystem::overUiRenderers() {
    sortScratch_.clear();
    for (Renderer* r : registry_->renderers())
        if (r->drawsOverUi()) sortScratch_.push_back({sortKey(r->sortingOrder, r->bounds().center.z), r->sequence(), r});
    return sorted();
}

const std::vector<Renderer*>& RenderSystem::sorted() {
    for (const KnownOrder& known : knownOrders_)
        if (known.gathered == sortScratch_) return known.order;
    // One per camera and the over-UI list, in the common case.
    constexpr size_t kKnown = 4;
    if (knownOrders_.size() < kKnown) knownOrders_.emplace_back();
    KnownOrder& known = knownOrders_[nextKnownOrder_++ % knownOrders_.size()];
    std::swap(known.gathered, sortScratch_);
    sortScratch_ = known.gathered;
    std::sort(sortScratch_.begin(), sortScratch_.end(), [](const SortEntry& a, const SortEntry& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    known.order.clear();
    for (const SortEntry& e : sortScratch_) known.order.push_back(e.renderer);
    return known.order;
}

void RenderSystem::gatherMasks(const Camera& camera, const Affine2& worldToPixels) {
    maskPieces_.clear();
    for (SpriteMask* mask : registry_->masks()) {
        if (!mask->sprite || !camera.cullingMask.contains(mask->gameObject().layer())) continue;
        const Affine2 toPixels = worldToPixels * mask->transform().localToWorld();
        const PolygonSet& cover = mask->sprite->coverage();
        for (int i = 0; i < cover.count(); ++i) {
            maskCorners_.clear();
            const RenderVertex* p = cover.polygon(i);
            for (int c = 0; c < cover.size(i); ++c) maskCorners_.push_back({toPixels.apply(p[c].position), {}, {}});
            maskPieces_.add(maskCorners_.data(), static_cast<int>(maskCorners_.size()));
        }
    }
}

void RenderSystem::drawCamera(Camera& camera) {
    if (!camera.isActiveAndEnabled()) return; // an earlier camera's listener may have turned it off
    for (const auto& c : camera.gameObject().components())
        if (auto* listener = componentCast<CameraRenderListener>(c.get()); listener && c->isActiveAndEnabled())
            listener->onCameraRender(camera);
    if (!camera.isActiveAndEnabled()) return;

    const FloatRect r = camera.pixelRect();
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
    if (x1 <= x0 || y1 <= y0) return;
    backend_->setViewport({x0, y0, x1 - x0, y1 - y0});
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) backend_->clear(camera.backgroundColor);

    batch_.worldToPixels = camera.worldToScreen();
    gatherMasks(camera, batch_.worldToPixels);
    batch_.setMasks(&maskPieces_);
    for (Renderer* renderer : visibleRenderers(camera)) renderer->draw(batch_);
    batch_.flush();
}

// Under a screen-space canvas world space is screen pixels, so the batch maps it as it is.
void RenderSystem::drawOverUi() {
    const std::vector<Renderer*>& renderers = overUiRenderers();
    if (renderers.empty()) return;
    const Vec2 size = backend_->outputSize();
    backend_->setViewport({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    batch_.worldToPixels = Affine2{};
    batch_.setMasks(nullptr);
    for (Renderer* renderer : renderers) renderer->draw(batch_);
    batch_.flush();
}

void RenderSystem::render() {
    if (!adopted_) adoptExisting();
    backend_->beginFrame();
    cameras_ = registry_->cameras();
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras_) drawCamera(*camera);

    const Vec2 size = backend_->outputSize();
    for (size_t i = 0; i < overlays_.size(); ++i) {
        backend_->setViewport({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
        overlays_[i].draw(*backend_);
    }
    drawOverUi();
    if (screenshotDone_) {
        std::string error;
        bool saved = backend_->saveScreenshot(screenshotFile_, &error);
        auto done = std::move(screenshotDone_);
        screenshotDone_ = nullptr;
        done(saved, error);
    }
    backend_->endFrame();
}

} // namespace engine
