/*
 * Draws a frame: the cameras by depth, then the overlays, then the renderers that go over the UI,
 * and last a requested screenshot. Each pass over renderers gathers entries in registry order into
 * sortScratch_, and sorted() makes the draw order from them by reusing an equal gathering,
 * patching the owner's latest order or sorting afresh. The camera and over-UI passes share one
 * batch, so each flushes before the viewport changes.
 */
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
    // Flipping the sign bit lets signed orders compare as unsigned: -1 becomes 0x7FFFFFFF, just
    // below 0, which becomes 0x80000000.
    const uint32_t o = static_cast<uint32_t>(order) ^ 0x80000000u;
    uint32_t bits;
    std::memcpy(&bits, &z, sizeof bits);
    // The bits of negative floats grow as the value falls, so they are all inverted; the others
    // get the top bit, which puts them above. z 1 (0x3F800000) gives 0xBF800000 and z 2 gives
    // 0xC0000000; inverted in the return they are 0x407FFFFF and 0x3FFFFFFF, so z 2 draws first.
    const uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return (static_cast<uint64_t>(o) << 32) | ~ascending;
}

// Equal keys fall back to the sequence, not the slot, because slots change when another renderer
// leaves.
template <class Entry> bool drawsBefore(const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
}

} // namespace

// The batch refers to the back end, so backend_ has to be declared before batch_: members are
// initialised in order of declaration.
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

// One request is held at a time: a second one before the next frame replaces the first, whose
// callback is then not called. The callback also marks the request as pending, so it must not be
// empty.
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
            // Components that joined when they were enabled are turned away by add(), so none is
            // listed twice.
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
    // Read once: the gathering writes nothing of the registry.
    Renderer* const* renderers = registry_->renderers().data();
    const size_t count = registry_->renderers().size();
    for (size_t slot = 0; slot < count; ++slot) {
        Renderer* r = renderers[slot];
        if (r->drawsOverUi() || !camera.cullingMask.contains(r->gameObject().layer())) continue;
        const Bounds b = r->bounds();
        if (!b.overlaps2D(view)) continue;
        // Slots rise through the gathering, which patchOrder() relies on to compare two gatherings
        // in one pass.
        sortScratch_.push_back({sortKey(r->sortingOrder, b.center.z), r->sequence(), r, slot});
    }
    return sorted(&camera);
}

const std::vector<Renderer*>& RenderSystem::overUiRenderers() {
    sortScratch_.clear();
    const std::vector<Renderer*>& renderers = registry_->renderers();
    for (size_t slot = 0; slot < renderers.size(); ++slot)
        if (Renderer* r = renderers[slot]; r->drawsOverUi())
            sortScratch_.push_back({sortKey(r->sortingOrder, r->bounds().center.z), r->sequence(), r, slot});
    // Null stands for the over-UI list as an owner, apart from every camera's address.
    return sorted(nullptr);
}

const std::vector<Renderer*>& RenderSystem::sorted(const void* owner) {
    // An equal gathering sorts equally whoever asked for it, so cameras that see the same
    // renderers can share an entry; it then belongs to the latest asker.
    for (KnownOrder& known : knownOrders_)
        if (known.gathered == sortScratch_) {
            known.owner = owner;
            known.used = ++uses_;
            return known.order;
        }
    // The owner's latest order, if the registry kept every renderer's place since.
    const KnownOrder* basis = nullptr;
    // With an unchanged rendererChanges(), a slot means the same renderer in both gatherings;
    // without that, comparing by slot would mix up renderers.
    for (const KnownOrder& known : knownOrders_)
        if (known.owner == owner && known.rendererChanges == registry_->rendererChanges() && (!basis || known.used > basis->used))
            basis = &known;
    if (!basis || !patchOrder(*basis, sortedScratch_)) {
        sortedScratch_ = sortScratch_;
        std::sort(sortedScratch_.begin(), sortedScratch_.end(), drawsBefore<SortEntry>);
    }
    // One per camera and the over-UI list, in the common case.
    constexpr size_t kKnown = 4;
    // Growing the list may move its entries, and the one refilled may be the basis itself, so
    // basis is not used from here on. Entries are refilled in turn: the first four calls fill 0 to
    // 3, the fifth takes 0 again.
    if (knownOrders_.size() < kKnown) knownOrders_.emplace_back();
    KnownOrder& known = knownOrders_[nextKnownOrder_++ % knownOrders_.size()];
    // The swaps hand the entry's old buffers back as scratch, so their memory is used again.
    std::swap(known.gathered, sortScratch_);
    std::swap(known.sorted, sortedScratch_);
    known.owner = owner;
    known.rendererChanges = registry_->rendererChanges();
    known.used = ++uses_;
    known.order.clear();
    for (const SortEntry& e : known.sorted) known.order.push_back(e.renderer);
    return known.order;
}

bool RenderSystem::patchOrder(const KnownOrder& basis, std::vector<SortEntry>& out) {
    // Both gatherings walked the registry in its order, so one pass over the two by slot tells
    // what left (or changed its key) and what joined.
    const std::vector<SortEntry>& was = basis.gathered;
    const std::vector<SortEntry>& now = sortScratch_;
    std::vector<SortEntry>& left = leftScratch_;
    std::vector<SortEntry>& joined = joinedScratch_;
    left.clear();
    joined.clear();
    size_t i = 0, j = 0;
    while (i < was.size() || j < now.size()) {
        if (j == now.size() || (i < was.size() && was[i].slot < now[j].slot)) {
            left.push_back(was[i++]);
        } else if (i == was.size() || now[j].slot < was[i].slot) {
            joined.push_back(now[j++]);
        } else {
            // The same renderer with a new key or other changed field counts as both left and
            // joined: its old entry is dropped and the new one is merged in at its new place.
            if (!(was[i] == now[j])) {
                left.push_back(was[i]);
                joined.push_back(now[j]);
            }
            ++i;
            ++j;
        }
    }
    // Past a few changes, sorting afresh costs no more than merging.
    if (joined.size() > now.size() / 4 + 16) return false;
    std::sort(left.begin(), left.end(), drawsBefore<SortEntry>);
    std::sort(joined.begin(), joined.end(), drawsBefore<SortEntry>);
    // The order is total (no two renderers share a sequence): take out what left, merge in what joined.
    out.clear();
    auto gone = left.begin();
    auto in = joined.begin();
    // The basis and left are sorted alike, so one cursor into each is enough to find what to drop.
    for (const SortEntry& e : basis.sorted) {
        if (gone != left.end() && *gone == e) {
            ++gone;
            continue;
        }
        while (in != joined.end() && drawsBefore(*in, e)) out.push_back(*in++);
        out.push_back(e);
    }
    out.insert(out.end(), in, joined.end());
    // An entry of left that was not met, or a wrong total, means the basis did not match; the
    // caller then sorts afresh.
    return gone == left.end() && out.size() == now.size();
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
            // Only the positions are filled in, as the clipping reads nothing else of a mask's
            // corners.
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
    // Both edges are rounded, not the width, so neighbouring cameras meet exactly. Two halves of
    // 101 pixels split at 50.5 become 0 to 51 and 51 to 101; a rounded width would end the second
    // at 102.
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
    if (x1 <= x0 || y1 <= y0) return;
    backend_->setViewport({x0, y0, x1 - x0, y1 - y0});
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) backend_->clear(camera.backgroundColor);

    batch_.worldToPixels = camera.worldToScreen();
    gatherMasks(camera, batch_.worldToPixels);
    // The batch keeps this pointer and works out the masks' stamp here, so it must be called after
    // each gathering, even though the address stays the same.
    batch_.setMasks(&maskPieces_);
    for (Renderer* renderer : visibleRenderers(camera)) renderer->draw(batch_);
    // Triangles still gathered would otherwise be drawn in the next camera's viewport.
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
    // A copy is sorted, so the registry keeps its join order, which decides between cameras of
    // equal depth, and a listener that turns a camera on or off doesn't disturb the loop.
    cameras_ = registry_->cameras();
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras_) drawCamera(*camera);

    const Vec2 size = backend_->outputSize();
    for (size_t i = 0; i < overlays_.size(); ++i) {
        // Set anew for each overlay, since the one before may have changed it.
        backend_->setViewport({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
        overlays_[i].draw(*backend_);
    }
    drawOverUi();
    if (screenshotDone_) {
        std::string error;
        bool saved = backend_->saveScreenshot(screenshotFile_, &error);
        // The request is cleared before the callback runs, so the callback can ask for another
        // screenshot without losing it.
        auto done = std::move(screenshotDone_);
        screenshotDone_ = nullptr;
        done(saved, error);
    }
    backend_->endFrame();
}

} // namespace engine
