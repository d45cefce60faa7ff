#pragma once
// UiSystem: the UI's part of the frame — pointer events to the elements under the mouse and the
// fingers, the repaint calls, and drawing the canvases over the world.
//
//   UiSystem(fontsFile)        fonts from that table (default: the engine's settings/fonts.json)
//   current()                  the current engine's UiSystem, or null
//   frameStart                 reads engine::input(): the mouse is finger -1, each touch its own
//                              finger; enter/exit, press, drag, release and click per finger;
//                              then one repaint call
//   frameEnd                   one more repaint call (so a frame has two, whatever the time scale)
//   raycast(point)             the topmost graphic hit (raycast target, enabled, filters agree)
//   isPointerOverUi(finger)    is that finger (or the mouse, -1) over a UI element now
//   draw(backend)              the canvases, bottom first (the render system's overlay calls it)
//   fonts()                    the font library labels use
//
// Hit testing walks the canvases in reverse drawing order: later canvases, later siblings and
// children over their parents come first. The pointers of one frame share one walk of the tree,
// taken again only after a handler ran (it may have shown, hidden or moved elements). Each
// pointer keeps its last answer while it stays on the same point over the same candidates (the
// same trees, every placement and raycast target bit for bit) and no raycast filter had a say in
// it: a resting mouse over a resting UI is answered without testing a rectangle. A press on
// one element released over another is no click. The mouse's events come from its primary button.
// Each canvas's elements and what the passes look up on them are kept between passes (UiTree).

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderBatch.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/UiTree.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RenderBackend;

class UiSystem final : public Subsystem {
public:
    explicit UiSystem(std::filesystem::path fontsFile = {});
    ~UiSystem() override;

    static UiSystem* current();

    void frameStart() override;
    void frameEnd() override;

    /// Canvases join when enabled (the system also finds those enabled before it existed).
    void addCanvas(Canvas& canvas);

    Graphic* raycast(Vec2 screenPoint) const;
    bool isPointerOverUi(int fingerId = -1) const;

    void draw(RenderBackend& backend);

    FontLibrary& fonts() { return fonts_; }
    const TextureCache& textures() const { return textures_; }
    /// Also for renderers of this module that draw text in the world (WorldLabel).
    TextureCache& textures() { return textures_; }

private:
    struct KeptHit {
        uint64_t candidates = 0; // the generation of the candidates it was found among; 0: none
        Vec2 point;
        Graphic* hit = nullptr;
    };
    struct Pointer {
        Ref<GameObject> hover;   // the listener object under it
        Ref<GameObject> pressed; // the listener object it pressed
        bool down = false;
        Vec2 position;
        bool seen = false; // still present this frame (touches)
        KeptHit kept;
    };
    using Handler = void (PointerListener::*)(const PointerEvent&);

    struct HitCandidate {
        Graphic* graphic;
        Affine2 toScreen;
        FloatRect rect;
    };
    /// `filtered` (if given) is set when an enabled raycast filter was asked.
    Graphic* topmostHit(const std::vector<HitCandidate>& candidates, Vec2 screenPoint, bool* filtered = nullptr) const;
    using Trees = std::vector<std::shared_ptr<const UiTree>>;
    void gatherHitCandidates(std::vector<HitCandidate>& out, Trees* trees = nullptr) const;
    void gatherPassHits();

    struct LiveCanvas {
        Canvas* canvas;
        std::shared_ptr<const UiTree> elements;
    };
    struct KnownCanvas {
        Ref<Canvas> canvas;
        mutable std::shared_ptr<const UiTree> elements; // kept between passes while it holds
    };

    void adoptExisting();
    void hookOverlay();
    /// The enabled root canvases, bottom first, each with its elements as they are now.
    std::vector<LiveCanvas> liveCanvases() const;
    GameObject* listenerTarget(Pointer& p, Vec2 screenPoint);
    static GameObject* listenerOf(Graphic* hit);
    static bool filtersAccept(const GameObject& object, Vec2 screenPoint, bool* filtered);
    void send(GameObject* target, Handler handler, const PointerEvent& e);

    void move(Pointer& p, int finger, Vec2 position);
    void press(Pointer& p, int finger);
    void release(Pointer& p, int finger, bool canceled);
    void leave(Pointer& p, int finger);
    void updateMouse();
    void updateTouches();
    void repaint();

    FontLibrary fonts_;
    TextureCache textures_;
    std::vector<KnownCanvas> canvases_;
    std::map<int, Pointer> pointers_;
    // The pointer pass's hit candidates in drawing order, and the trees they came from; stale
    // outside the pass, where they serve only to be compared with the next pass's (the trees are
    // held, so a tree met again is the very same, its graphics alive). Each gathering that
    // differs from the one before is a new generation.
    std::vector<HitCandidate> passHits_, lastHits_;
    Trees passTrees_, lastTrees_;
    uint64_t hitsGeneration_ = 0;
    bool inPointerPass_ = false, passHitsValid_ = false;
    std::optional<RenderBatch> batch_;
    std::shared_ptr<UiSystem*> alive_; // the overlay holds it weakly
    bool adopted_ = false;
    bool hooked_ = false;
};

} // namespace engine
