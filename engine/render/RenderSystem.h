#pragma once
// RenderSystem: draws the frame (Subsystem::render) through its back end — every camera in
// depth order (before-render listeners, clear, visible renderers sorted), then the overlays
// (the UI canvas) over everything, then the renderers that draw over the UI (in screen pixels),
// then an asked-for screenshot, then shows the frame.
//
//   RenderSystem(backend)        NullRenderBackend headless, SdlRenderBackend for a window
//   backend()                    what overlays and the runner draw through
//   addOverlay / removeOverlay   drawn after the cameras, in the order added
//   requestScreenshot            saved at the end of the next rendered frame
//   visibleRenderers(camera)     what a camera draws, in drawing order (culled by layer and view)
//   overUiRenderers()            what is drawn after the overlays, in drawing order (no culling)
//   registry()                   the cameras, renderers and masks taking part
//
// registerRenderTypes() registers the module's components for scene files.

#include "engine/core/Subsystem.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderRegistry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Renderer;

/// Registers Camera, SpriteRenderer, SpriteMask, LineRenderer, ParticleSystem and Animator for
/// scene files, and the SpriteRenderer's animated properties ("color.r/g/b/a", "sprite").
void registerRenderTypes();

class RenderSystem final : public Subsystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
    ~RenderSystem() override;

    RenderBackend& backend() { return *backend_; }
    const std::shared_ptr<RenderRegistry>& registry() const { return registry_; }

    using Overlay = std::function<void(RenderBackend&)>;
    /// Draws `overlay` after the cameras every frame (viewport: the whole output); returns an id.
    int addOverlay(Overlay overlay);
    void removeOverlay(int id);

    using ScreenshotDone = std::function<void(bool saved, const std::string& error)>;
    /// Saves the next rendered frame as a PNG, then calls `done`.
    void requestScreenshot(std::filesystem::path file, ScreenshotDone done);

    /// The renderers `camera` draws, in drawing order; the list is reused by the next call.
    const std::vector<Renderer*>& visibleRenderers(const Camera& camera);
    const std::vector<Renderer*>& overUiRenderers();

    void render() override;

private:
    void adoptExisting();
    void drawCamera(Camera& camera);
    void drawOverUi();
    /// sortScratch_ in drawing order (a KnownOrder); `owner` is the camera gathering (null: over UI).
    const std::vector<Renderer*>& sorted(const void* owner);
    void gatherMasks(const Camera& camera, const Affine2& worldToPixels);

    std::unique_ptr<RenderBackend> backend_;
    std::shared_ptr<RenderRegistry> registry_;
    RenderBatch batch_;
    struct OverlayEntry {
        int id;
        Overlay draw;
    };
    std::vector<OverlayEntry> overlays_;
    int nextOverlay_ = 1;
    std::filesystem::path screenshotFile_;
    ScreenshotDone screenshotDone_;
    bool adopted_ = false;

    // Per-frame scratch, kept to avoid allocating while drawing.
    struct SortEntry {
        uint64_t key; // sorting order, then z
        uint64_t sequence;
        Renderer* renderer;
        size_t slot; // in the registry's renderers() when gathered
        bool operator==(const SortEntry& o) const { return key == o.key && sequence == o.sequence && renderer == o.renderer; }
    };
    std::vector<SortEntry> sortScratch_;
    // The drawing order is a function of what was gathered alone (sequences are never given
    // twice, so equal entries are the same renderers with the same keys), and a camera mostly
    // gathers what it did the frame before: the last few gatherings keep their order, and one
    // gathered again is not sorted again. One that differs by a few renderers (moved in or out
    // of view, or to another depth) is the camera's last order with those taken out and put in.
    struct KnownOrder {
        std::vector<SortEntry> gathered; // in the registry's order
        std::vector<SortEntry> sorted;   // the same in drawing order
        std::vector<Renderer*> order;
        const void* owner = nullptr;
        uint64_t rendererChanges = 0; // the registry's, when gathered
        uint64_t used = 0;
    };
    /// `basis` changed into what sortScratch_ gathered, in drawing order, into `out`; false when
    /// too much changed for that to pay.
    bool patchOrder(const KnownOrder& basis, std::vector<SortEntry>& out);
    std::vector<KnownOrder> knownOrders_;
    size_t nextKnownOrder_ = 0; // the one replaced next
    uint64_t uses_ = 0;
    std::vector<SortEntry> sortedScratch_, leftScratch_, joinedScratch_;
    std::vector<Camera*> cameras_;
    PolygonSet maskPieces_;
    std::vector<RenderVertex> maskCorners_;
};

} // namespace engine
